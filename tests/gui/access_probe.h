#pragma once

// What a screen reader receives: the accessibility events the programs send
// (recorded through QAccessible's update handler) and the accessible view of
// their controls.

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// Qt sends accessibility events only while its platform accessibility is
// active, which a screen reader's bridge switches on; QAccessible::setActive
// merely tells observers. The offscreen platform keeps Qt's plain platform
// accessibility, which the test switches on through these QtGui entry points
// (exported, outside Qt's public headers).
class QPlatformAccessibility {
 public:
  void setActive(bool active);
};
class QPlatformIntegration {
 public:
  QPlatformAccessibility* accessibility() const;  // the offscreen platform keeps Qt's own
};
class QGuiApplicationPrivate {
 public:
  static QPlatformIntegration* platform_integration;
};

namespace gui_test {

inline void SwitchOnAccessibility() {
  if (QGuiApplicationPrivate::platform_integration == nullptr) return;
  if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platform_integration->accessibility())
    platform->setActive(true);
}

// One event as a screen reader's bridge gets it.
struct AccessEvent {
  QPointer<QObject> object;
  QString name;  // the object's name when the event was sent
  QAccessible::Event type;
  // For a focus event, the focused control's accessible description when the
  // event was sent: what a screen reader says with the focus; for the
  // showing of a notification, its name then (what the reader says).
  QString said = {};
  // The control that had the keyboard focus when the event was sent.
  QPointer<QObject> focused = {};
};

// Records the accessibility events sent while it lives. Accessibility is
// switched on, as a running screen reader does.
class AccessRecorder {
 public:
  AccessRecorder() {
    Store().clear();
    SwitchOnAccessibility();
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessRecorder() {
    QAccessible::installUpdateHandler(previous_);
    Store().clear();
  }
  AccessRecorder(const AccessRecorder&) = delete;
  AccessRecorder& operator=(const AccessRecorder&) = delete;

  void Clear() { Store().clear(); }
  const QList<AccessEvent>& Events() const { return Store(); }

  // The last focus event, or an empty one.
  AccessEvent LastFocus() const {
    for (auto it = Store().crbegin(); it != Store().crend(); ++it)
      if (it->type == QAccessible::Focus) return *it;
    return {nullptr, QString(), QAccessible::Focus};
  }

  // What was said at once (notifications shown), in order.
  QStringList Announced() const {
    QStringList lines;
    for (const AccessEvent& event : Store())
      if (event.type == QAccessible::ObjectShow && !event.said.isEmpty()) lines << event.said;
    return lines;
  }

  // The objects (by name) of the events of `type`, in order.
  QStringList Of(QAccessible::Event type) const {
    QStringList names;
    for (const AccessEvent& event : Store())
      if (event.type == type) names << event.name;
    return names;
  }

 private:
  static QList<AccessEvent>& Store() {
    static QList<AccessEvent> events;
    return events;
  }
  static void Record(QAccessibleEvent* event) {
    QObject* object = event->object();
    QString said;
    if (event->type() == QAccessible::Focus && object != nullptr) {
      if (QAccessibleInterface* iface = event->accessibleInterface())
        said = iface->text(QAccessible::Description);
    }
    if (event->type() == QAccessible::ObjectShow && object != nullptr) {
      QAccessibleInterface* iface = event->accessibleInterface();
      if (iface != nullptr && iface->role() == QAccessible::Notification) said = iface->text(QAccessible::Name);
    }
    Store().append({object, object != nullptr ? object->objectName() : QString(), event->type(), said,
                    QApplication::focusWidget()});
  }

  QAccessible::UpdateHandler previous_ = nullptr;
};

// The accessible interface of a widget.
inline QAccessibleInterface* Access(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

inline QString AccessName(QObject* object) { return Access(object)->text(QAccessible::Name); }
inline QString AccessDescription(QObject* object) {
  return Access(object)->text(QAccessible::Description);
}

// The objects `object` is in relation `relation` with.
inline QList<QObject*> Related(QObject* object, QAccessible::Relation relation) {
  QList<QObject*> objects;
  for (const auto& [other, kind] : Access(object)->relations(relation)) objects << other->object();
  return objects;
}

}  // namespace gui_test

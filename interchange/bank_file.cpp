/*
 * Brings banks from disk into memory and puts finished bytes back on disk. ReadBankFile loads the
 * bytes and ReadBankBytes decodes them, asks InputFormat for the format and runs that format's
 * reader. For writing, TextFileBytes encodes a text and WriteFileAtomically stores the bytes.
 */
#include "interchange/bank_file.h"

#include <QFile>
#include <QSaveFile>

#include "core/text_file.h"
#include "core/text_utils.h"
#include "interchange/aiken.h"
#include "interchange/gift.h"
#include "interchange/moodle_xml.h"
#include "interchange/test_file.h"

namespace interchange {

Format InputFormat(const QString& path, const QString& text, std::optional<Format> given) {
  if (given) return *given;
  const std::optional<Format> byExtension = FormatFromExtension(path);
  // Only a clear GIFT result overrides ".txt"; content that looks like XML or a .test file is
  // still read as Aiken.
  if (byExtension == Format::Aiken) return FormatFromContent(text, Format::Aiken) == Format::Gift ? Format::Gift : Format::Aiken;
  if (byExtension) return *byExtension;
  return FormatFromContent(text, Format::Aiken);
}

BankFile ReadBankBytes(const QString& path, const QByteArray& bytes, std::optional<Format> format) {
  const core::DecodedText decoded = core::DecodeText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  BankFile file;
  const QString text = QString::fromStdString(decoded.text);
  file.format = InputFormat(path, text, format);
  switch (file.format) {
    case Format::Aiken: file.bank = ReadAiken(text); break;
    case Format::Gift: file.bank = ReadGift(text); break;
    case Format::MoodleXml: file.bank = ReadMoodleXml(text); break;
    // This reader takes the decoded lines, not the QString the others share.
    case Format::Test: file.bank = ReadTestLines(core::SplitLines(decoded.text)); break;
  }
  return file;
}

BankFile ReadBankFile(const QString& path, std::optional<Format> format) {
  QFile file(path);
  const auto failed = [&](const QString& why) {
    BankFile result;
    // Without content to look at, the format falls back to the given one, then the extension, then
    // Aiken.
    result.format = format.value_or(FormatFromExtension(path).value_or(Format::Aiken));
    result.bank.unreadable = true;
    result.bank.problems.push_back({0, why});
    return result;
  };
  if (!file.open(QIODevice::ReadOnly)) return failed(QStringLiteral("súbor sa nedá otvoriť: ") + file.errorString());
  // Checked before readAll, so an oversized file is never loaded.
  if (file.size() > kMaxBankFileSize) return failed(QStringLiteral("súbor je príliš veľký na banku otázok"));
  const QByteArray bytes = file.readAll();
  // readAll returns what it got even when it fails midway; without this check a cut-off bank would
  // pass as a whole one.
  if (file.error() != QFileDevice::NoError) return failed(QStringLiteral("súbor sa nedá prečítať: ") + file.errorString());
  return ReadBankBytes(path, bytes, format);
}

QByteArray TextFileBytes(const QString& text) {
  QString crlf = text;
  // Expects bare "\n": a "\r\n" already in the text would become "\r\r\n".
  crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return crlf.toUtf8();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  // Every byte must have reached the temporary file before it replaces the
  // target; a failure is caught while the file still says why.
  written = written && file.flush() && file.error() == QFileDevice::NoError && file.commit();
  // Without a commit, QSaveFile discards its temporary file when it goes out of scope, and the
  // target stays untouched.
  if (!written && error) *error = file.errorString().isEmpty() ? QStringLiteral("súbor sa nedá zapísať") : file.errorString();
  return written;
}

}  // namespace interchange

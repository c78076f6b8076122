#pragma once

// Question banks as files: reading one in whatever format it is, and
// writing a file so that it is either whole or not there at all.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "interchange/bank.h"

namespace interchange {

// Files larger than this are not read: no question bank comes near it.
inline constexpr qint64 kMaxBankFileSize = 32 * 1024 * 1024;

// A bank read from a file, and the format it was read in.
struct BankFile {
  Bank bank;
  Format format = Format::Aiken;
};

// The format a file is read in: the one given, else the one its extension
// shows, else the one its content looks like. A ".txt" file is Aiken unless
// its content is clearly GIFT (Moodle writes GIFT into ".txt" files too).
Format InputFormat(const QString& path, const QString& text, std::optional<Format> given);

// Reads a bank: the file's text in UTF-8 (with or without a byte-order
// mark), UTF-16 with a mark, or Windows-1250, as the programs read every
// text file; then the format's reader. A file that cannot be read gives
// `bank.unreadable` and a problem at line 0.
BankFile ReadBankFile(const QString& path, std::optional<Format> format = std::nullopt);

// Reads a bank from a file's bytes, as ReadBankFile does after reading them.
BankFile ReadBankBytes(const QString& path, const QByteArray& bytes, std::optional<Format> format);

// The text of a written bank as file bytes: UTF-8 without a byte-order mark,
// lines ended by CR LF.
QByteArray TextFileBytes(const QString& text);

// Writes the bytes through a temporary file in the same folder, which then
// replaces the file: a failed write leaves the old file as it was. On
// failure, `error` says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace interchange

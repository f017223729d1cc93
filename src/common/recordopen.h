#pragma once
// The read step of every reading's Open command.

#include <QString>
#include <QStringList>
#include <optional>

namespace record {

// Reads up to maxLines lines of the chosen record (see record::read). A file that
// cannot be read tells the user "Please Check The File." and gives nullopt, so the
// window leaves its entries as they are.
std::optional<QStringList> readChosen(const QString& path, int maxLines);

} // namespace record

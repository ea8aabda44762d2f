#pragma once
#include "line_address.h"

#include <QString>

namespace lines {

// What ports/COM<n> of a program folder stands for.
struct PortFile {
    enum class Kind {
        None,     // no such entry: the fixed COMn table applies
        Link,     // a symbolic link to a serial device
        Address,  // a file holding one network address
        Wrong,    // a file that holds no usable address
    };
    Kind kind = Kind::None;
    QString path;           // <folder>/ports/COM<n>
    QString device;         // Link: its target
    LineAddress address;    // Address
    QString problem;        // Wrong: what is wrong with it
};

// A file holds its address on its first line (CR LF or LF, blanks around
// it and a UTF-8 byte order mark left aside); a second line with text, an
// empty file or a file that cannot be read is wrong.
PortFile ReadPortFile(const QString& programFolder, int portNumber);
// The same judgement of a file's bytes.
PortFile JudgePortFileText(const QString& path, const QByteArray& bytes);

}  // namespace lines

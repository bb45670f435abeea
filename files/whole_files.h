#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files written whole or not at all, and the system's reasons in words; plain
// POSIX, so that every write, the flush to the disk and the close are checked,
// and a name is the system's bytes, UTF-8 or not.

// What a failed system call with this errno value means, in Russian, for a
// message after a colon: "нет места на диске".
std::string SystemReason(int error);

struct FileContents {
    std::string path;
    std::string_view bytes;
};

struct WriteFailure {
    std::string path;  // of the file that could not be written
    std::string reason;
};

// Writes every file first beside itself under a temporary name, and renames
// them all over their names only once every one is whole on the disk: on a
// failure no file is touched and no temporary one is left. A file that was
// there keeps its permissions; a new one gets those of the umask. A name that
// is a symbolic link writes the file it points to. A name that is a folder,
// a device, a pipe or a socket is refused.
std::optional<WriteFailure> WriteWholeFiles(const std::vector<FileContents>& files);

// A file's name or a command-line argument for a message: UTF-8 as it is,
// but a control character, a backslash or a byte that is no UTF-8 as \xNN,
// so that nothing reaches a terminal raw.
std::string ShownName(std::string_view name);

// Flushes and closes standard output, whose full disk or closed descriptor
// shows only then: `code` when everything printed got out, else `failed` and
// one line on standard error, "<program>: не удалось записать результат: …".
int FinishStandardOutput(const char* program, int code, int failed);

// Makes the folder and those above it that are missing; the reason, or "".
std::string MakeFolders(const std::string& path);

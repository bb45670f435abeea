#include "whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

// A file written under a temporary name beside its own; removed unless renamed.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string target) : target_(std::move(target)) {}
    ~TemporaryFile()
    {
        if (descriptor_ >= 0) close(descriptor_);
        if (created_) unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0, or the errno value of the first call that failed.
    int Write(std::string_view bytes)
    {
        if (const int error = Create()) return error;
        struct stat kept {};
        if (stat(target_.c_str(), &kept) == 0 && fchmod(descriptor_, kept.st_mode & 07777) != 0) return errno;
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return errno;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        // A file system may report a full disk only when the data reach it.
        if (fsync(descriptor_) != 0) return errno;
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return close(descriptor) == 0 ? 0 : errno;
    }

    int Rename()
    {
        if (rename(name_.c_str(), target_.c_str()) != 0) return errno;
        created_ = false;
        return 0;
    }

private:
    // A new file of a name that no other has, "<target>.a1B2c3", with the
    // permissions of a new file less the umask; 0 or the errno value.
    int Create()
    {
        static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = target_ + '.';
            for (int k = 0; k < 6; ++k) name_ += Letters[random() % (sizeof Letters - 1)];
            descriptor_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && errno != EEXIST) return errno;
            created_ = descriptor_ >= 0;
            if (created_) return 0;
        }
        return EEXIST;
    }

    std::string target_, name_;
    int descriptor_ = -1;
    bool created_ = false;
};

// The file that `path` names: the end of its symbolic links, or `path` itself.
std::string Target(const std::string& path)
{
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// Why a name that is there but is no regular file (a folder, a device, a
// pipe, a socket) cannot be written: renamed over, a device such as /dev/null
// would become a plain file. Empty for a regular file or none at all.
std::string KindRefused(const std::string& target)
{
    struct stat info {};
    if (stat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : "это не обычный файл, а устройство, канал или сокет";
}

// The length of the UTF-8 sequence that `text` begins with, 0 when it begins
// with none (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
    const unsigned lead = byte(0);
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (lead >= 0xF5) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    const unsigned second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

}  // namespace

std::string SystemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EFBIG:
        return "файл больше, чем здесь разрешено";
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case EROFS:
        return "диск только для чтения";
    case ENOENT:
        return "нет такой папки";
    case ENOTDIR:
        return "часть пути — не папка";
    case EISDIR:
        return "это папка";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ELOOP:
        return "символические ссылки замыкаются в петлю";
    case EIO:
        return "ошибка ввода-вывода на устройстве";
    case EBADF:
        return "файл закрыт";
    case EPIPE:
        return "читающая сторона канала закрыта";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENOMEM:
        return "не хватает памяти";
    default:
        return "системная ошибка с кодом " + std::to_string(error);
    }
}

std::optional<WriteFailure> WriteWholeFiles(const std::vector<FileContents>& files)
{
    std::vector<std::unique_ptr<TemporaryFile>> written;
    // Checked before anything is written, so that no file is renamed into
    // place when another cannot be.
    for (const FileContents& file : files)
        if (std::string refused = KindRefused(Target(file.path)); !refused.empty())
            return WriteFailure{file.path, std::move(refused)};
    for (const FileContents& file : files) {
        written.push_back(std::make_unique<TemporaryFile>(Target(file.path)));
        if (const int error = written.back()->Write(file.bytes)) return WriteFailure{file.path, SystemReason(error)};
    }
    for (size_t k = 0; k < files.size(); ++k)
        if (const int error = written[k]->Rename()) return WriteFailure{files[k].path, SystemReason(error)};
    return std::nullopt;
}

std::string ShownName(std::string_view name)
{
    static const char Hex[] = "0123456789abcdef";
    std::string shown;
    for (size_t k = 0; k < name.size(); ++k) {
        const auto byte = static_cast<unsigned char>(name[k]);
        const size_t length = byte < 0x80 ? 1 : Utf8Length(name.substr(k));
        if (length > 1) {
            shown.append(name.substr(k, length));
            k += length - 1;
        } else if (byte >= 0x20 && byte != 0x7F && byte != '\\' && length == 1) {
            shown += static_cast<char>(byte);
        } else {
            shown.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 15]);
        }
    }
    return shown;
}

int FinishStandardOutput(const char* program, int code, int failed)
{
    const bool unwritten = std::ferror(stdout) != 0;
    if (std::fclose(stdout) == 0 && !unwritten) return code;
    const std::string reason = errno == EBADF ? "стандартный вывод закрыт" : SystemReason(errno);
    std::fprintf(stderr, "%s: не удалось записать результат: %s\n", program, reason.c_str());
    return failed;
}

std::string MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return SystemReason(errno);
        if (slash == std::string::npos) return {};
    }
}

#include "linuxsecretprotector.h"

#include "../lasterror.h"
#include "../privatepaths.h"
#include "posixio.h"

#include <QDir>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char Magic[] = {'Q', 'V', 'S', '1'};
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The folder of the key file; empty for a bare file name.
std::string folderOf(const std::string &file)
{
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

} // namespace

LinuxSecretProtector::LinuxSecretProtector(std::string keyFile) : keyFile_(std::move(keyFile)) {}

std::string LinuxSecretProtector::defaultKeyFile()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("quorvan-secrets/secret-protector.key")).toStdString();
}

std::optional<LinuxSecretProtector::Key> LinuxSecretProtector::key(bool create)
{
    if (cached_)
        return cached_;

    const int fd = ::open(keyFile_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat info {};
        Key key{};
        const bool good = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                          && info.st_size == static_cast<off_t>(key.size())
                          && posixio::readAll(fd, key.data(), key.size());
        // Nobody but the owner has any business reading the key, or its folder.
        if (good && (info.st_mode & 077))
            ::fchmod(fd, 0600);
        ::close(fd);
        if (good)
            makePrivateFolder(QString::fromStdString(folderOf(keyFile_)));
        if (!good) {
            setLastError(ErrorInvalidData);
            return std::nullopt;
        }
        cached_ = key;
        return cached_;
    }
    if (errno != ENOENT || !create) {
        setLastError(errno == ENOENT ? ErrorInvalidData : fromErrno(errno));
        return std::nullopt;
    }

    // A new key goes into a private temporary file that is then linked into place: a key file
    // is either absent or complete, and when two processes race, both end up with the winner's.
    const std::string folder = folderOf(keyFile_);
    if (!folder.empty() && !makePrivateFolder(QString::fromStdString(folder))) {
        setLastError(ErrorAccessDenied);
        return std::nullopt;
    }
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        setLastError(ErrorInvalidData);
        return std::nullopt;
    }
    std::string temporary = keyFile_ + ".XXXXXX";
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (out < 0) {
        setLastError(fromErrno(errno));
        return std::nullopt;
    }
    const bool written = posixio::writeAll(out, key.data(), key.size()) && ::fsync(out) == 0;
    ::close(out);
    const bool linked = written && ::link(temporary.c_str(), keyFile_.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (!linked) {
        if (written && linkError == EEXIST)
            return this->key(false);
        setLastError(fromErrno(linkError));
        return std::nullopt;
    }
    cached_ = key;
    return cached_;
}

std::optional<std::string> LinuxSecretProtector::protect(std::string_view plain)
{
    std::lock_guard lock(mutex_);
    const auto secret = key(true);
    if (!secret)
        return std::nullopt;

    std::string out(sizeof Magic + NonceSize + plain.size() + TagSize, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(bytes, Magic, sizeof Magic);
    unsigned char *nonce = bytes + sizeof Magic;
    unsigned char *cipher = nonce + NonceSize;
    unsigned char *tag = cipher + plain.size();
    if (RAND_bytes(nonce, NonceSize) != 1) {
        setLastError(ErrorInvalidData);
        return std::nullopt;
    }

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, secret->data(), nonce) == 1
        // The header is authenticated too, so that no other format can be passed off.
        && EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes, sizeof Magic) == 1
        && EVP_EncryptUpdate(ctx.get(), cipher, &length, reinterpret_cast<const unsigned char *>(plain.data()),
                             static_cast<int>(plain.size()))
               == 1
        && EVP_EncryptFinal_ex(ctx.get(), cipher + length, &length) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1;
    if (!ok) {
        setLastError(ErrorInvalidData);
        return std::nullopt;
    }
    setLastError(ErrorSuccess);
    return out;
}

std::optional<std::string> LinuxSecretProtector::unprotect(std::string_view protectedBytes)
{
    std::lock_guard lock(mutex_);
    if (protectedBytes.size() < sizeof Magic + NonceSize + TagSize
        || std::memcmp(protectedBytes.data(), Magic, sizeof Magic) != 0) {
        setLastError(ErrorInvalidData);
        return std::nullopt;
    }
    const auto secret = key(false);
    if (!secret)
        return std::nullopt;

    const auto *bytes = reinterpret_cast<const unsigned char *>(protectedBytes.data());
    const unsigned char *nonce = bytes + sizeof Magic;
    const unsigned char *cipher = nonce + NonceSize;
    const std::size_t cipherSize = protectedBytes.size() - sizeof Magic - NonceSize - TagSize;
    unsigned char tag[TagSize];
    std::memcpy(tag, cipher + cipherSize, TagSize);

    std::string plain(cipherSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
                    && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, secret->data(), nonce) == 1
                    && EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes, sizeof Magic) == 1
                    && EVP_DecryptUpdate(ctx.get(), out, &length, cipher, static_cast<int>(cipherSize)) == 1
                    && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1
                    // Fails when a single byte of header, nonce, text or tag was changed.
                    && EVP_DecryptFinal_ex(ctx.get(), out + length, &length) == 1;
    if (!ok) {
        setLastError(ErrorInvalidData);
        return std::nullopt;
    }
    setLastError(ErrorSuccess);
    return plain;
}

std::shared_ptr<SecretProtector> DefaultBacking<SecretProtector>::create()
{
    return std::make_shared<LinuxSecretProtector>();
}

} // namespace platform

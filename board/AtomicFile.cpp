/*
 * Writes the bytes to a uniquely named temporary file beside the target, flushes it to disk, then
 * renames it over the target; each failure after the temporary file exists removes it and returns
 * the system's error text.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

std::optional<std::string> AtomicWriteFile(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return std::string(std::strerror(errno));
    auto fail = [&](int err) {
        close(fd);
        unlink(temp.c_str());
        return std::optional<std::string>(std::strerror(err));
    };
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A write interrupted by a signal is retried; short writes loop until every byte is
            // written.
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(n);
    }
    // mkstemp creates 0600; a document the user saves gets the usual permissions.
    mode_t mask = umask(0);
    // The umask can only be read by setting it, so the old value is put back at once.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    // Flushing before the rename keeps a crash from leaving the target replaced by an incomplete
    // file.
    if (fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return std::string(std::strerror(err));
    }
    // Rename within one folder swaps the target in a single step.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return std::string(std::strerror(err));
    }
    return std::nullopt;
}

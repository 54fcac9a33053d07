// Replacing a file only once its new content is safely on disk: written to a temporary file
// beside it, flushed, then renamed over the old one. A failure leaves the old file untouched.
#pragma once

#include <cstddef>
#include <functional>

#include "records.h"

// How TOOL_OpenRegularFile treats the one device that stands for a full disk.
enum class FullDevice { Refuse, Accept };

// Opens a file for the user without ever waiting on it: flags as for open(2) (O_NONBLOCK,
// O_NOCTTY and O_CLOEXEC are added). Anything that is not a regular file (a named pipe, a
// socket, a device, a folder) is refused at once: -1 with errno set (EINVAL for a file of
// the wrong kind). Accept lets a log that is appended to be written to /dev/full, so that it
// meets the write error of a full disk rather than a refusal. The descriptor returned blocks
// as usual again.
int TOOL_OpenRegularFile(const ByteString& fileName, int flags,
                         FullDevice full = FullDevice::Refuse);

// Fills the temporary file of TOOL_ReplaceFile, given open for writing and by its name (for a
// writer that opens it itself). Returns 0 when the content is complete, an errno value when
// writing failed for that reason, or -1 when it failed for a reason the filler cannot tell.
using FileFiller = std::function<int(int fd, const ByteString& tempName)>;

// Writes a file whole: `fill` writes a temporary file in the target's folder, and only when
// it is complete and flushed does it take the target's place. A symbolic link stays: the file
// it points to is replaced. An existing file keeps its mode. The temporary name fits the
// folder's name limit whatever the target's name. Never replaces anything that is not a
// regular file the user may write, nor a file through a temporary name that is not a regular
// file. On failure the target is as it was and the temporary file is gone; `error` (when
// given) is 0 when the target could not be used at all, else the errno of what failed while
// writing (a full disk, a file size limit, an I/O error).
bool TOOL_ReplaceFile(const ByteString& fileName, const FileFiller& fill, int* error = nullptr);
bool TOOL_WriteFileSafely(const ByteString& fileName, const ByteString& content,
                          int* error = nullptr);

// Why TOOL_ReadFile gave nothing.
enum class ReadRefusal { None, Unusable, TooLarge, NoContent };
// Reads a whole regular file of at most maxBytes; false (bytes untouched) when it is missing,
// unreadable, larger, not a regular file, or yields none of the content it claims (a file of
// the system that gives no size, a file emptied while it is read). `why` (when given) says
// which. A file that is empty reads as empty.
bool TOOL_ReadFile(const ByteString& fileName, size_t maxBytes, ByteString& bytes,
                   ReadRefusal* why = nullptr);
ByteString TOOL_FileNameOnly(const ByteString& path);
ByteString TOOL_DirectoryOf(const ByteString& path);
bool TOOL_FileExists(const ByteString& path);

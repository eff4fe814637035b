// Replacing a file only once its new contents are complete, as the picture writers and lesson
// files save.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Replaces the file at path with what write puts into a new file beside it, named
// ".NAME.nltransform-partial-PID"; write closes the file and returns an empty text or what went
// wrong. A failure, or SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGXFSZ on the way, leaves no partial
// file behind, nor does an exception from write, which goes on to the caller. A symbolic link is
// followed and the file it names replaced, with its permissions kept. Returns false with
// errorPrefix followed by the reason in error when it cannot, or when path names something other
// than a regular file, or a file that may not be written (even by the superuser: no write
// permission at all), which is then left untouched. One file is written at a time. The new file
// takes over the owner, group and every mode bit (setgid too) of the one it replaces, as far as the
// process may give them. A file with several hard links is split: the name written names the new
// file, the other links keep the old one. A folder that may not be written is named as the cause.
bool ReplaceFile(const std::string& path, const std::string& errorPrefix,
                 const std::function<std::string(FILE*)>& write, std::string& error);

// Whether ReplaceFile could write path as things stand, with the same message when not: for a
// caller that checks before a long piece of work.
bool CanReplaceFile(const std::string& path, const std::string& errorPrefix, std::string& error);

// ReplaceFile with text as the new contents, flushed to the disk before the file is replaced.
bool ReplaceFileWithText(const std::string& path, const std::string& text,
                         const std::string& errorPrefix, std::string& error);

// For the end of a ReplaceFile write: flushes file to the disk, unless problem already says what
// went wrong, and closes it; returns problem, or else what went wrong then, or an empty text.
std::string FlushAndClose(FILE* file, std::string problem);

// The text of the system's error code, as messages for the user show it: "Is a directory".
std::string SystemMessage(int code);

// A file's path as messages for the user name it: in double quotes.
std::string QuotedPath(const std::string& path);

// libFuzzer target: arbitrary bytes as a lesson file; whatever reads as a lesson is written and
// must read back as the same lesson.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/lesson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TLesson lesson;
  std::string error;
  if (!ReadLesson(std::string_view(reinterpret_cast<const char*>(data), size), lesson, error)) {
    return 0;
  }
  const std::string written = WriteLesson(lesson);
  TLesson again;
  if (!ReadLesson(written, again, error) || !(again == lesson)) {
    std::fprintf(stderr, "the written lesson reads back otherwise (%s):\n%s", error.c_str(),
                 written.c_str());
    std::abort();
  }
  return 0;
}

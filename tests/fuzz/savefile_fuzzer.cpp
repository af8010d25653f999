// Feeds any bytes to the saved-game reader. Whatever it makes of them, the game it
// read must survive a save and a load unchanged, to the last bit of every float.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/savefile.h"
#include "support/savedfields.h"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "saved-game round trip broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ef::test::savedfields;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ef::GameState read;
  const ef::SaveFormat format = ef::readsave(bytes, read);
  if (format == ef::SaveFormat::Unrecognised) {
    require(savedfields(read) == savedfields(ef::GameState{}), "an unrecognised file changed the game");
  }

  const std::string written = ef::writesave(read);
  ef::GameState back;
  require(ef::readsave(written, back) == ef::SaveFormat::Current, "a written file is not the current format");
  require(savedfields(back) == savedfields(read), "a value changed on the way through the file");
  require(ef::writesave(back) == written, "the same game was written differently");
  return 0;
}

#include "platform/desktop/font_data.h"

#include <cstdint>

// Has the assembler copy a font file into the program, as `name` with its length in `nameSize`.
#define EMBED_FONT(name, file)                                                                     \
    asm(".pushsection .rodata\n"                                                                   \
        ".balign 16\n" #name ": .incbin \"" LATO_DIRECTORY "/" file "\"\n"                         \
        "1: .balign 4\n" #name "Size: .int 1b - " #name "\n"                                       \
        ".popsection");                                                                            \
    extern "C" const unsigned char(name)[];                                                        \
    extern "C" const std::uint32_t name##Size

// NOLINTBEGIN(modernize-avoid-c-arrays): only the assembler knows their sizes.
EMBED_FONT(latoRegular, "Lato-Regular.ttf");
EMBED_FONT(latoBlack, "Lato-Black.ttf");
// NOLINTEND(modernize-avoid-c-arrays)

namespace crossword {

std::span<const unsigned char> fontData(Weight weight) {
    if (weight == Weight::black) {
        return {latoBlack, latoBlackSize};
    }
    return {latoRegular, latoRegularSize};
}

} // namespace crossword

/* The styles the benchmark loads besides the sample style, written as text
 * into files of its own. */
#ifndef BENCH_STYLES_H
#define BENCH_STYLES_H

#include <string>

/* Every window element a bordered, bevelled diagonal gradient: the most
 * the painter is asked to do for one preview. */
std::string diagonalStyleText(void);

/* A style of exactly lineCount lines in the newer key dialect, as large
 * themes with sections for many plugins are: resource-style wildcard lines
 * ("*color1:", "*.borderWidth:", "window*alignment:"), the window section
 * among thousands of keys that the preview never reads, comments and blank
 * lines. */
std::string largeStyleText(int lineCount);

/* A style of exactly that many bytes, made as largeStyleText makes its
 * lines, with notes without a colon before every fourth section (which a
 * reader must pass over as it passes over comments) and a last comment
 * that fills it up. */
std::string styleTextOfSize(size_t bytes);

/* Writes the file and dates it an hour back, as a style that was saved
 * some time before it is loaded; false when it cannot be written. */
bool writeStyleFile(const std::string& path, const std::string& text);

#endif

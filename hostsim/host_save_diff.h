/* The stand-in shell's --diff: what the plugin's Save would make of the
 * style file, printed as a unified diff, with nothing written.
 *
 * The host asks the plugin (@Vantiglaze ShowChanges) and answers Yes to
 * each box that offers the next part of a long list, so it sees every
 * write the plugin plans: "LINE: KEY NOW -> NEW" for a line replaced,
 * "+ KEY NEW" for one added, in the order a save writes them. Each write
 * goes through the host's own writer (hostContentAfterWrite, the one
 * WriteString uses) on a copy of the file in memory, so the text after is
 * byte for byte what a real Save then writes. A line the plugin names that
 * does not hold its key in the file is no plan the host can follow: the
 * run says so and fails.
 *
 * Printed on stdout, in the bytes of the file (its line ends as they are):
 *   --- STYLE
 *   +++ STYLE (after Save)
 *   @@ -12,7 +12,7 @@
 *    context line
 *   -window.title.focus.color: #102030
 *   +window.title.focus.color: #0a0b0c
 * three lines of context around each change, and "\ No newline at end of
 * file" after a last line without a line end, as diff prints them. STYLE
 * is the file as the user named it when it is the one the plugin would
 * write, else the plugin's path. When a save would first make the file a
 * copy of the loaded style (after a Save as answered No), the diff is of
 * the loaded style against the file after Save. */
#ifndef HOSTSIM_HOST_SAVE_DIFF_H
#define HOSTSIM_HOST_SAVE_DIFF_H

#include <string>
#include <vector>

enum HostDiffResult {
    HOST_DIFF_NONE = 0,     /* a save would change no byte; nothing printed */
    HOST_DIFF_SOME = 1,     /* printed */
    HOST_DIFF_NO_PLAN = 2   /* the plugin showed no plan the host could follow; said on stderr */
};

/* Asks the running plugin for its plan of a save and prints the diff;
 * styleGiven is --style as given and styleWhole as made whole. */
HostDiffResult hostPrintSaveDiff(const std::string& styleGiven, const std::string& styleWhole);

/* The unified diff of two texts with three lines of context, under the
 * two labels; "" when they are equal. */
std::string hostUnifiedDiff(const std::string& before, const std::string& after, const std::string& beforeLabel,
                            const std::string& afterLabel);

/* One write the plugin showed. */
struct HostShownWrite {
    int line;         /* the line it replaces, 1 for the first; 0: it adds one */
    std::string key;  /* with its colon */
    std::string rest; /* after the key: "NOW -> NEW", or "NEW" for an added line */
};

/* What the boxes of Show changes say: where a save goes and what it writes. */
struct HostShownSave {
    bool nothing;           /* "Nothing to save" */
    std::string path;       /* the file a save writes */
    std::string copiedFrom; /* the loaded style it would copy there first; "" for none */
    std::vector<HostShownWrite> writes;
};

/* Reads the texts of the boxes, in order; false with why when they are no
 * list of changes. */
bool hostReadShownSave(const std::vector<std::string>& boxes, HostShownSave* shown, std::string* problem);

/* The text a save makes of a file that holds before (its bytes; "" for a
 * file that is not there): each write through the host's writer in turn.
 * False with why when a line named does not hold its key, or the value
 * cannot be told from the line's text. */
bool hostApplyShownSave(const HostShownSave& shown, const std::string& before, std::string* after,
                        std::string* problem);

#endif

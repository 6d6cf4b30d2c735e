/* A picture of the preview window in a PNG file, what a style is shared
 * with: "@Vantiglaze Snapshot" and the main menu's "Snapshot to PNG".
 *
 * The picture is one paint of the whole window through the paint cycle's
 * painters, as the window shows it now: the panel shown or folded, the
 * pressed look of a button held down, the gap between the previews
 * transparent. It goes beside the style file, named after it (dusk.style
 * gives dusk.png, Blue gives Blue.png), or to the path the command names,
 * relative paths taken from the shell's working folder. A file there is
 * replaced only when the user says Yes; the style file itself never is. A
 * snapshot that cannot be written says where and why in a box, and no
 * file is left changed or half written. A snapshot is no edit and no
 * setting: nothing but the file and the status text follows it. */
#ifndef VANTIGLAZE_SNAPSHOT_H
#define VANTIGLAZE_SNAPSHOT_H

/* requestedPath as the command gave it ("" for beside the style file; a
 * path in double quotes is taken without them). */
void takeSnapshot(const char* requestedPath);

#endif

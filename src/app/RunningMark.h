#pragma once

// While the program runs, a mark that its installer and uninstaller look for before they
// replace or remove its files. On Windows a named mutex, "Global\Lesomer <folder>", the folder
// being the program's own, lower case, with forward slashes; the system takes it away as the
// process ends, however it ends. Debian's package manager replaces a running program's files
// without harm (a new file in the old one's place), so elsewhere there is nothing to mark.
void markRunning();

#pragma once

#include <QString>

// Working folders under the start-up directory and the numbered working files in them.
namespace WorkFiles {

enum DirKind { ChannelDir = 0, TempDir = 2, VersionDir = 6, BaseDir = 8 };
enum FileKind {
    LoggerFile = 0, // temp%.2d.log: one received datalogger
    PrintPrepFile = 1, // prtemp%.2d.log
    PrintFile = 2, // print%.2d.txt
    ViewerCopyFile = 3, // file%.2d.tmp
    UpgradeLogFile = 4, // updt%.2d.log
    ChannelLogFile = 5, // chnl%.2d.log
};

// The folder of a kind, ending in the separator ("channel", "temp", "version": lower case, as
// the instrument's tools always named them, unless only "Channel", "Temp" or "Version" is
// there: see kindFolder). Any other kind gives the base directory as it is.
QString dir(const QString &baseDirectory, int kind);
// The path of a kind's folder in `parent`, in the spelling found there, so that a case-sensitive
// system has one folder of each kind as Windows has: the one spelling that exists; of two, the
// one that holds files (the capitalised one when both do or neither does); when neither exists,
// "Channel", "Temp", "Version" if `capitalised`, else "channel", "temp", "version". Without a
// final separator; empty for another kind.
QString kindFolder(const QString &parent, int kind, bool capitalised);
// Where both spellings of a kind's folder hold files (on a case-sensitive system), moves the
// other one's entries into the one kindFolder() gives, so that every file is found there. An
// entry whose name is taken there stays where it is, and so does the other folder then;
// an emptied one is removed. The folder kept; empty for another kind.
QString gatherKindFolder(const QString &parent, int kind);
// Where the instrument's loader of a model is read from: "loaderF.hex" for the LT models, else
// "loadtwl.hex", in the base directory.
QString loaderPath(const QString &baseDirectory, int modelCode);
// "temp07.log" and so on; empty for kinds outside 0..5.
QString fileName(int number, int kind);
// The first numbered file of the kind that does not exist yet in the temp folder. The folder is
// created when missing, so the file can be written at once.
QString freeFile(const QString &baseDirectory, int kind);

// The path with its last three characters replaced: "hex" (mode 0) or "kv6" (mode 1); any other
// mode gives it as it is.
QString setExtension(const QString &path, int mode);
// A path longer than `maxLength` as its first folder, "..." and its last part:
// "C:\\...\\Group1.tx6".
QString shortPath(const QString &path, int maxLength = 30);

// True when both texts name one folder: ".", "..", a final separator and, for folders that
// exist, symbolic links resolved. An empty text names no folder.
bool sameFolder(const QString &a, const QString &b);
// True when the file, resolved the same way, lies directly in `folder`.
bool isInFolder(const QString &filePath, const QString &folder);

// Moves a user's file to the system's trash. False, with the file where it was, when there is no
// trash: some Qt versions report success while putting the file in a "files" folder beside the
// working directory when the user's trash cannot be made.
bool moveToTrash(const QString &path);

} // namespace WorkFiles

#pragma once
// One copy of Quillon on a program folder at a time: two would save over each other's points.
// The copy that starts first holds a lock on a file in the folder, which the system lets go of
// when that copy ends, however it ends (a crash or a kill too). A later start on the folder asks
// it, through a local socket named after the folder, to come to the front, and ends.
#include <QString>

#include <functional>

namespace quillon {

// NoOne: the lock cannot be taken (its file cannot be opened, or made in a folder this user may
// not write), so no copy can be sure it is alone on the folder.
enum class FolderHolder { ThisCopy, AnotherCopy, NoOne };

// The lock's file in the program folder, as failures name it.
QString LockFileName();

// Takes the program folder for this copy until the process ends. When the lock cannot be taken,
// `why` says so of the lock's file ("it cannot be opened (Permission denied)").
FolderHolder HoldProgramFolder(QString* why = nullptr);
// Why this user cannot save in the program folder ("Permission denied"), or empty when it can.
QString WhyTheProgramFolderCannotBeWritten();
// Lets go of the folder (the lock and the socket), as the end of the process would.
void LetGoOfProgramFolder();

// Asks the copy that holds the folder to bring its windows to the front. False when it cannot be
// reached, or the socket is not one of this user's.
bool AskRunningCopyToComeForward();

// While the event loop runs, a later start on the folder by this same user runs `comeForward`;
// any other user's process is refused. Called by the copy that holds the folder.
void AnswerLaterStarts(std::function<void()> comeForward);
// Where later starts on the folder ask: the socket's path, readable and writable by its user
// alone; empty when the path would be too long for a socket.
QString RunningCopySocket();

} // namespace quillon

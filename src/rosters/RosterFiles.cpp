#include "rosters/RosterFiles.h"

namespace quillon::rosters {

QString RosterFolder(const QString& rosterNum)
{
    return QStringLiteral("\\StudentRosters\\Roster") + rosterNum;
}

QString RosterFile(const QString& stem, const QString& rosterNum)
{
    return RosterFolder(rosterNum) + QLatin1Char('\\') + stem + rosterNum + QStringLiteral(".txt");
}

} // namespace quillon::rosters

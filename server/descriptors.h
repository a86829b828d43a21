#pragma once
// The process's file descriptors: the soft limit raised to the hard one at start, and split into
// a reserve (database connections, files, the log) and separate shares for the web services and
// the table ports, so that a shortage refuses new connections instead of failing old ones.
namespace server {

struct DescriptorBudget
{
    int http = 0;   // connections of the web services at once
    int tables = 0; // connections of the table ports at once
};

// Raises the soft limit of open files to the hard limit; the soft limit in force afterwards.
int raiseDescriptorLimit();
// The shares of a limit, keeping a reserve for databaseConnections and the server's own files.
DescriptorBudget descriptorBudget(int limit, int databaseConnections);

} // namespace server

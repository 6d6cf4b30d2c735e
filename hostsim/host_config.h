/* The stand-in host's configuration files: the line format "key: value",
 * read through a per-file cache and rewritten line by line.
 *
 * The exported readers and writers (ReadString ... ConfigFileExists) are
 * declared in host/host_api.h; this header adds what only the host's driver
 * and its tests need. */
#ifndef HOSTSIM_HOST_CONFIG_H
#define HOSTSIM_HOST_CONFIG_H

#include "host/host_api.h"

/* The folder ConfigFileExists searches after the caller's own. NULL or ""
 * restores the default: the folder of the host executable. */
void hostSetConfigFolder(const char* folder);

/* Drops every parsed file, so the next read goes to disk. */
void hostForgetConfigCache(void);

#endif

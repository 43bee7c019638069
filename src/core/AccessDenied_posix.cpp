/*
 * Takes the C library's message for EACCES, decoded from the local 8-bit encoding.
 */
#include "core/AccessDenied.h"

#include <cerrno>
#include <cstring>

QString accessDeniedReason()
{
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

/*
 * Logs each report of a missing single instance with the caller's function, file and line, and
 * keeps a process-wide atomic count that is never reset.
 */
#include "engine/SingleInstance.h"

#include <atomic>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

std::atomic<std::size_t> missing{0};

}  // namespace

void ReportMissingInstance(const std::source_location& where) {
    ++missing;
    log::Error(std::string("no single instance in the scene for the call in ") +
               where.function_name() + " (" + where.file_name() + ":" +
               std::to_string(where.line()) + ")");
}

std::size_t MissingInstanceCount() { return missing.load(); }

}  // namespace engine

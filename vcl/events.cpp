/*
 * Turns the exception in flight into an Exception and passes errors to one process-wide handler,
 * which is never null.
 */
#include "vcl/events.h"

#include <cstdio>

namespace {

// Until the application installs its own, an error is written to standard error.
void WriteToStandardError(TObject*, const Exception& E) noexcept
{
    std::fprintf(stderr, "%s\n", E.Message().c_str());
}

TEventErrorHandler showError = WriteToStandardError;

} // namespace

Exception CaughtException()
{
    try {
        // Rethrowing lets the clauses below sort it by type; with no exception in flight this
        // would terminate the program.
        throw;
    } catch (const Exception& E) {
        return E;
    } catch (const std::exception& e) {
        return Exception(e.what());
    } catch (...) {
        return Exception("An unknown error occurred");
    }
}

void SetEventErrorHandler(TEventErrorHandler handler)
{
    // Null restores standard error.
    showError = handler ? handler : WriteToStandardError;
}

void HandleEventException(TObject* Sender, const Exception& E) noexcept
{
    showError(Sender, E);
}

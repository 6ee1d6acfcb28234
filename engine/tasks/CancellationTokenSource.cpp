/*
 * Passes cancelling and disposal on to the state shared with the tokens, which may outlive the
 * source.
 */
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

void CancellationTokenSource::Cancel() { state_->Cancel(); }

void CancellationTokenSource::Dispose() { state_->Dispose(); }

}  // namespace engine

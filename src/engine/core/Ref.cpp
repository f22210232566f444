/*
 * Keeps a lifeline until its target and the last handle have let go.
 */
#include "engine/core/Ref.h"

namespace ruvo {

void Lifeline::Release(Lifeline* line) {
    if (--line->holders == 0) delete line;
}

Tracked::Tracked() : lifeline_(new Lifeline) {}

Tracked::~Tracked() {
    Expire();
    Lifeline::Release(lifeline_);
}

} // namespace ruvo

// The solid part body configuration of the application.

#include "Host/Frame/QORApplicativeConfiguration.h"

namespace {
bool solidPartBody = false;
}  // namespace

bool QORApplicativeConfiguration::IsSolidPartBodyConfigSet() { return solidPartBody; }
void QORApplicativeConfiguration::SetSolidPartBodyConfig(bool set) { solidPartBody = set; }

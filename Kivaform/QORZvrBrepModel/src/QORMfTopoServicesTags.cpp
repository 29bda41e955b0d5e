// The tags of bodies.

#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

std::uint32_t QORMfTopoServices::GetTag(const QORBody_var& body) { return body ? body->GetTag() : 0; }

// Bodies made again over the domains of others.

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {
constexpr const char* kCopyBody = "QORMfTopoServices::CopyBody";
/// The kernel's completion flag of a body built here.
constexpr int kCompleted = 1;
}  // namespace

QORBody_var QORMfTopoServices::CopyBody(const QORBody_var& body, QORSoftwareConfiguration*) {
  constexpr QORTrail trail{"QORMfTopoServices::CopyBody erreur, sortie NULL_var"};
  if (!body) return trail.Leave(1220), QORBody_var();
  QORGeoFactory* factory = body->GetFactory();
  if (!factory) return trail.Leave(1221), QORBody_var();
  QORBody_var copy = body->GetNbDomains() >= 1
                         ? QORPGMTopTools::CreateBodyWithTheSameTypeOf(body->GetDomain(1), factory, 1)
                         : factory->CreateBody();
  if (!copy) return trail.Leave(1222), QORBody_var();
  for (int position = 1; position <= body->GetNbDomains(); ++position) copy->AddDomain(body->GetDomain(position));
  copy->Completed(kCompleted, kCopyBody, nullptr);
  return copy;
}

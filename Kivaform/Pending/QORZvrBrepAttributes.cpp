// The colour and attribute services that are not written yet: those that would have to work
// refuse.

#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

// No copied scope is synchronised yet.
HRESULT QORZvrBRepAttributeServices::IsSynchronizationNecessary(QORBrpScope*, int, int& need, int&, int,
                                                                QORBrpBucketTable*, QORBrpGraph*) {
  need = 0;
  return E_NOTIMPL;
}
HRESULT QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORBrpScope*, QORBrpScope*, int, int, int) {
  return E_NOTIMPL;
}

// The knowledge parameters carried onto naming nodes by a report are not decoded yet: no node data gives one.
#include "Host/Knowledge/QORIKnqParm.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
QORIKnqParm_var QORMfGeomGPReportData::DecodeKnqParm(const _SEQUENCE_octet&) { return QORIKnqParm_var(); }

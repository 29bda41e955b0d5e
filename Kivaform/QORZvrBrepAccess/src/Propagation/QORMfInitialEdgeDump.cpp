// The dump of an initial edge on the modeler's trace stream: the full form of levels 0 and 1 (kind and
// state, father, attributes, internal scope and body, implementation value) and the short form of levels
// 10 and 11. Other levels print nothing.

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfFeatureDumpForms.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using namespace QORMfTraceManip;

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfInitialEdge";

constexpr const char* kCellTypeName = "QORCell";

using QORMfFeatureDumpForms::IsFullLevel;
using QORMfFeatureDumpForms::IsShortLevel;
using QORMfFeatureDumpForms::TagOf;
using QORMfFeatureDumpForms::WriteTags;

}  // namespace

void QORMfInitialEdge::Dump(int level) {
  Out().Margin(0);
  if (!IsFullLevel(level) && !IsShortLevel(level)) return;
  try {
    if (!As<QORISpecAttrAccess>(this))
      QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 2871, QORUnicodeString(L"acc"));
    const QORISpecObject_var self = Self();
    const char* status = self && self->IsUpToDate(QORBaseUnknown_var()) ? "Updated" : "** Not Updated **";
    if (IsFullLevel(level))
      DumpFull(status);
    else
      DumpShort(status);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    Out() << red << leave << comError << "Dump Feature Brep  (Catchee)" << endl << endl;
    thrown.Flush();
  }
}

void QORMfInitialEdge::DumpFull(const char* status) {
  const QORISpecObject_var self = Self();
  Out() << endl << red << enter << red << "--- Dump Feature Brep -----------------";
  Out() << comment;
  QORZvrBrepDump::DumpFTR(self, 0);
  Out() << " >"
        << "Functional"
        << "< [" << status << "] " << red << " {"
        << "QORMfInitialEdge"
        << "," << static_cast<const void*>(Identity()) << "}";
  if (const auto errors = As<QORIUpdateError>(this); errors && errors->TestExistingUpdateError()) {
    QORBody_var sick;
    CreateSickBody(sick);
  }
  Out() << comment << red << "--> Basic BRep <-- "
        << "Kvl15"
        << " ["
        << "WithTemporaryBody"
        << ","
        << "WithoutBuildError"
        << "]";
  DumpFather(self);
  Out() << comment << red << "--- Attributs -----------------------------------";
  DumpAttributes();
  Out() << comment << red << "--- Gestion Interne -----------------------------";
  DumpInternalData();
  Out() << comment << red << "--- Implementation value ------------------------";
  DumpImplementationValue();
  int lowDimension = 0;
  int monoFond = 0;
  QORMfBRepServices::GetCorrectedDimension(QORBaseUnknown_var(Identity()), lowDimension, monoFond);
  Out() << comment << "Low Dimension : " << lowDimension << " MonoFond : " << monoFond;
  Out() << red << leave << red << "--- Dump Feature Brep ----------------- " << endl;
}

void QORMfInitialEdge::DumpShort(const char* status) {
  const QORISpecObject_var self = Self();
  Out() << comment << "Feature BRep : ";
  QORZvrBrepDump::DumpFTR(self, 0);
  Out() << " <" << status << "> "
        << "  father ";
  QORZvrBrepDump::DumpFTR(self ? self->GetFather() : QORISpecObject_var(), 0);
  Out() << endl;
  const auto access = As<QORISpecAttrAccess>(this);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  if (const QORISpecAttribute_var attribute = key ? access->GetAttribute(key) : QORISpecAttribute_var())
    QORZvrBrepDump::DumpAttr(attribute);
}

void QORMfInitialEdge::DumpFather(const QORISpecObject_var& self) {
  const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
  if (!father) {
    Out() << comment << red << "*** WARNING ***    father : NULL  ";
    return;
  }
  Out() << comment << "father : ";
  QORZvrBrepDump::DumpFTR(father, 0);
  if (const QORISpecObject_var grandfather = father->GetFather()) {
    Out() << " --> Granfather : ";
    QORZvrBrepDump::DumpFTR(grandfather, 0);
    Out() << endl << comment << "aggregation : ";
    QORZvrBrepDump::DumpFTR(self, 1);
  }
}

void QORMfInitialEdge::DumpAttributes() {
  int storeFlag = 0;
  if (const QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag)) {
    Out() << comment << " Config <" << static_cast<const void*>(configuration.Get()) << "> : ("
          << QORZvrBrepDump::DumpSoftwareModificationLevel(configuration.Get(), 1);
    if (storeFlag) Out() << ",<ConfigToStore>";
    Out() << ") ";
  }
  const auto properties = As<QORIProperty>(this);
  if (!properties)
    Out() << comment << red << "*** WARNING ***  BRep feature without Support and without properties";
  else if (HasProperty(properties, "FeatureForAttributes"))
    Out() << comment << "BRep feature without Support (BRep ftr for Attributes)";
  else if (HasProperty(properties, "FeatureForColor"))
    Out() << comment << "BRep feature without Support (BRep ftr for Color)";
  else
    Out() << comment << "BRep feature without Support (BRep ftr with unknown properties)";
  Out() << comment << red << "*** WARNING ***  label    : NULL ";
}

void QORMfInitialEdge::DumpInternalData() {
  const auto properties = As<QORIProperty>(this);
  if (HasProperty(properties, "FeatureForColor") || HasProperty(properties, "FeatureForAttributes")) {
    // A colour or attribute feature keeps no scope nor body of its own: having one is the error.
    Out() << comment << red
          << (GetInternalScope() ? "*** ERROR *** scope interne  associe "
                                 : "*** WARNING *** pas de scope interne  associe ");
    Out() << comment << red
          << (InternalBody() ? "*** ERROR *** body interne  associe " : "*** WARNING *** pas de body associe ");
    return;
  }
  if (As<QORIOrientation>(this)) QORZvrBrepDump::DumpQORIOrientation(QORBaseUnknown_var(Identity()));
  try {
    if (QORZvrBrepDump::FullMode()) {
      if (QORBrpScope* scope = GetInternalScope())
        Out() << comment << "scope interne : *" << scope->GetKey() << " <Stockage> "
              << "  nbnodes : " << scope->GetNbNodes();
      else
        Out() << comment << red << "*** WARNING *** pas de scope interne  associe ";
    }
    QORListValQORBaseUnknown_var cells;
    if (GetInternalCells(cells, 0, -2, 1) > 0) {
      Out() << comment << "cell internes (" << cells.Size() << ") : [";
      WriteTags(cells);
      Out() << "]";
    }
    if (const QORBody_var body = InternalBody())
      Out() << comment << "body interne : " << TagOf(body);
    else
      Out() << comment << red << "*** WARNING *** pas de body associe ";
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    Out() << red << leave << comError << "Dump donnee interne (Catchee)" << endl << endl;
    thrown.Flush();
  }
}

void QORMfInitialEdge::DumpImplementationValue() {
  try {
    if (const auto value = GetImplementationValue(kCellTypeName)) {
      Out() << comment << "implementation value (" << value->Size() << ") : [";
      WriteTags(*value);
      Out() << "]";
    } else {
      Out() << comment << red << "*** WARNING *** " << red << " pas de result ascocie";
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    Out() << comment << comWarning << red << " Connexity Error GenericNaming ";
    thrown.Flush();
  }
}

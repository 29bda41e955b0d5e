// The general copy of another feature's body result into a geometrical element: extraction in a box, copy in
// one part or duplication between parts, the check of scales and the storage of the report.

#include "Kivaform/MF0GEOM/QORMfGeometricalElementProtected.h"

#include <ostream>

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrServices.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrSubBodyExtraction.h"

// Copies the body result of a source feature into this element, in steps that share one Copy
// structure. The inputs are gathered, the body is narrowed to a box if one is given, the copy is
// made within the part or by duplication, a multi-view import may replace the report, and the
// result is stored. The order matters because later steps read what earlier ones fill, such as the
// working body, the import level and the journal. Problems are raised as exceptions; on a modeler
// error the report opened by this call is removed before the error goes on to the caller.
QOR_REGISTER(QORMfGeometricalElementProtected)
    .Kind(3)
    .Extends("GeometricalElement")
    .Answers<QORIGeometricalElementProtected>();

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfGeometricalElementProtected";

/// The import level from which a copy inside one part is a plain copy of the body.
constexpr short kPlainCopyLevel = 5;
/// The import level above which a duplication into the same factory shares it.
constexpr short kSharedFactoryLevel = 1;

/// The duplication modes of the kernel's body duplication.
namespace DupliMode {
constexpr int OtherFactory = 1;
constexpr int SameFactory = 2;
}  // namespace DupliMode

/// The answer of a multi-view import that leaves the report as it is.
constexpr int kViewUnchanged = 1;

bool IsModelerError(const QORThrown& thrown) { return thrown.Get() && thrown->IsAKindOf("QORMfError"); }

/// Whether the transformations of the results are followed in the trace.
bool TransformationsTraced() { return QORZvrLevelManagerCommon::ZVR_DBG_SUIVI_TRANSFORMATIONS() != 0; }

// A missing factory counts as category 0.
int ScaleCategoryOf(QORGeoFactory* factory) { return factory ? factory->GetTolerance().GetScaleCategory() : 0; }

/// Whether the naming type asks that every cell of the copy be named from the source's nodes.
bool NamesEveryCell(QORMfStoreProcReportNamingType namingType) {
  // The test is on bare numbers, so renumbering the naming types would change which ones take the
  // cell count check in Store.
  return namingType == 1 || namingType == 4 || namingType == 5;
}

void WriteTransformation(std::ostream& out, const QORMathTransformation& transformation) {
  double coefficients[12];
  transformation.GetCoef(coefficients);
  for (int row = 0; row < 3; ++row) {
    // Twelve coefficients are laid out in three rows of four: row 1, column 2 is read from index
    // 6.
    for (int column = 0; column < 4; ++column) out << ' ' << coefficients[row * 4 + column];
    out << "\n";
  }
}

void WritePoint(std::ostream& out, const QORMathPoint& point) {
  out << point.GetX() << " " << point.GetY() << " " << point.GetZ();
}

// The centre starts at the origin, which is also the answer when there is no body.
QORMathPoint CentreOf(const QORBody_var& body) {
  QORMathPoint centre(0, 0, 0);
  if (body) QORZvrGeomUtil::GetTheGravityCenter(nullptr, body.Get(), centre);
  return centre;
}

}  // namespace

// The working state of one copy, living on the stack of NewCopyBodyResultOf. The first six members
// are filled by position in its braces, so their order must match that initialiser; the others
// start from their defaults and are set by the steps.
struct QORMfGeometricalElementProtected::Copy {
  QORISpecObject_var element;
  QORBaseUnknown_var source;
  // The transformation and the box are held by reference and must outlive the structure, which
  // holds as long as it stays local to the call.
  const QORMathTransformation& transformation;
  const QORMathBox& box;
  QORMfStoreProcReportNamingType namingType;
  QORSoftwareConfiguration* configuration;

  QORBrpScope* sourceScope = nullptr;
  QORBody_var sourceBody{};
  QORIContainer_var sourceContainer{};
  QORIContainer_var elementContainer{};
  QORIMfProcReport_var report{};
  QORIMfProcReportPriv_var privateReport{};
  // The body that is really copied: the whole source body after Gather, or the part inside the box
  // once Extract has run.
  QORBody_var working{};
  QORBody_var copy{};
  QORListPtrQORBrpObject extractedNodes{};
  bool extracted = false;
  // Set when the target's scale category is lower than the source's. It changes the error reported
  // by a failed duplication and makes RewriteJournal read the extracted nodes again.
  bool scaledDown = false;
  /// Whether a report bloc was opened for this copy, so that only such a bloc is removed on failure.
  bool reportOpened = false;
  short importLevel = 0;
  // Fetched from the report in Duplicate; it stays null when the copy is made by CopyInPart.
  QORRZLJournalList* journal = nullptr;
  QORIZviMultiViewImport_var multiView{};
  // Still set after ApplyMultiView when the report was rebuilt from the view's journal, and Store
  // chooses its path by it.
  QORIZviMultiViewJournal_var viewJournal{};

  bool SamePart() const { return SameObject(elementContainer.Get(), sourceContainer.Get()); }
};

void QORMfGeometricalElementProtected::NewCopyBodyResultOf(const QORBaseUnknown_var& source,
                                                           const QORMathTransformation& transformation,
                                                           const QORMathBox& box,
                                                           QORMfStoreProcReportNamingType namingType,
                                                           QORSoftwareConfiguration* configuration) {
  if (TransformationsTraced()) {
    auto& out = QORRZLOutput::GetOut();
    if (transformation.IsIdentity()) {
      out << "QORMfGeometricalElementProtected::NewCopyBodyResultOf----> matrice identite\n";
    } else {
      out << "QORMfGeometricalElementProtected::NewCopyBodyResultOf----> matrice non triviale, dump suit:\n";
      WriteTransformation(out, transformation);
    }
  }
  if (!source) QORMfRaiseNull(kSource, L"iFeatureReference");
  Copy copy{As<QORISpecObject>(Identity()), source, transformation, box, namingType, configuration};
  copy.sourceScope = QORMfGNServices::GetScope(As<QORISpecObject>(source), nullptr, 0);
  if (!copy.sourceScope) QORMfRaiseNull(kSource, L"OriginalScopeReference");
  // Done outside the try block: no report is open yet, so there is nothing to remove if this
  // throws.
  Gather(copy);
  try {
    // Without a source body or one of the two report interfaces, the copy is skipped and the call
    // ends without an error.
    if (copy.working && copy.report && copy.privateReport) {
      // Extraction comes before the report is opened, so a failed extraction leaves no report to
      // remove.
      Extract(copy);
      copy.reportOpened = SUCCEEDED(copy.report->CreateReport(configuration, copy.source));
      copy.importLevel = QORMfImportServices::GetImportLevelModif(configuration);
      // At level 5 or more, a source in the same part is copied plainly. The same part at level 4,
      // or another part at any level, goes through Duplicate.
      if (copy.SamePart() && copy.importLevel >= kPlainCopyLevel)
        CopyInPart(copy);
      else
        Duplicate(copy);
      ApplyMultiView(copy, transformation);
      Store(copy);
    }
  } catch (const QORThrown& thrown) {
    if (IsModelerError(thrown)) {
      QORSysBftier(12345, "QORMfGeometricalElementProtected::NewCopyBodyResultOf ayayay", 0);
      // Tied to reportOpened, so a report this call failed to open is not deleted. Errors of other
      // kinds leave the report alone, and both kinds are rethrown.
      if (copy.report && copy.reportOpened) copy.report->DeleteProcReport();
    }
    thrown.Rethrow();
  }
  if (TransformationsTraced()) TraceCentres(copy, transformation);
}

void QORMfGeometricalElementProtected::Gather(Copy& copy) {
  copy.sourceBody = QORMfGNServices::GetBody(copy.sourceScope);
  copy.sourceContainer = QORMfBRepServices::GetSpecContainer(copy.source);
  copy.report = As<QORIMfProcReport>(Identity());
  copy.privateReport = As<QORIMfProcReportPriv>(Identity());
  copy.elementContainer = QORMfBRepServices::GetSpecContainer(QORBaseUnknown_var(Identity()));
  copy.working = copy.sourceBody;
}

void QORMfGeometricalElementProtected::Extract(Copy& copy) {
  // An empty box asks for the whole body: working stays the source body and extracted stays false.
  if (copy.box.IsEmpty()) return;
  QORBody_var inside;
  const HRESULT status = QORZvrSubBodyExtraction::ServiceSubBodyExtraction(
      copy.sourceBody, copy.sourceScope, copy.box, inside, copy.extractedNodes, copy.configuration,
      QORZvrExtractionMode::Body);
  copy.extracted = true;
  if (status < 0) {
    // The error left by the extraction service is preferred, since it says more than the general
    // one raised when there is none.
    if (const QORError_var last = QORError::QORGetLastError()) last->Throw(nullptr, 0, 0);
    QORMfRaiseNull(kSource, L"bodyReference impossible");
  }
  copy.working = inside;
  // Handed to the report before storage; RewriteJournal replaces this list when the copy is scaled
  // down.
  copy.privateReport->SetListExtractedNodes(copy.extractedNodes);
}

void QORMfGeometricalElementProtected::CopyInPart(Copy& copy) {
  copy.copy = QORMfTopoServices::CopyBody(copy.working, copy.configuration);
  if (!copy.copy) QORMfRaiseNull(kSource, L"BodyDupli");
}

void QORMfGeometricalElementProtected::CheckScales(Copy& copy, QORGeoFactory* target, QORGeoFactory* reference) {
  const int targetCategory = ScaleCategoryOf(target);
  const int referenceCategory = ScaleCategoryOf(reference);
  if (targetCategory == referenceCategory) return;
  // Both categories are packed into one traced number: target 1 and reference 2 give -201. It is
  // written before the refusal below, so refused copies leave a trace too.
  QORSysBftier(-(targetCategory + 100 * referenceCategory),
               "QORMfGeometricalElementProtected::NewCopyBodyResultOf ScaleChanging", 0);
  if (targetCategory < referenceCategory) copy.scaledDown = true;
  // Going to a bigger scale is refused unless the switch allows it, whereas going to a smaller one
  // is accepted and remembered in scaledDown.
  if (targetCategory > referenceCategory && QORMfBRepFLAGS::ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE() == 0)
    QORMfRaiseNull(kSource, L" scale vers bigger scale verboten");
}

// Copies the working body into the element's factory with the transformation, while the report's
// journal follows the operation. Both factories must exist, and the scales are checked before any
// geometry is duplicated.
void QORMfGeometricalElementProtected::Duplicate(Copy& copy) {
  copy.journal = copy.report->GetRZLJournalList();
  QORGeoFactory* target = QORMfBRepServices::GetGeoFactory(copy.element);
  if (!target) QORMfRaiseNull(kSource, L"geoFactory");
  QORGeoFactory* reference = QORMfBRepServices::GetGeoFactory(As<QORISpecObject>(copy.source));
  if (!reference) QORMfRaiseNull(kSource, L"geoFactoryReference");
  CheckScales(copy, target, reference);
  // Level 2 with one shared factory gives SameFactory; level 1, or two different factories, gives
  // OtherFactory.
  const int mode =
      copy.importLevel > kSharedFactoryLevel && target == reference ? DupliMode::SameFactory : DupliMode::OtherFactory;
  try {
    copy.copy = QORMfTopoServices::DuplicateBody(copy.working, nullptr, &copy.transformation, QORGeoFactory_var(target),
                                                 nullptr, copy.journal, mode, copy.configuration, 1);
  } catch (const QORThrown& thrown) {
    // When scaling down, a modeler error that left no copy is replaced by the out-of-design-range
    // error. The first error is flushed before the new one is thrown; other cases keep their own
    // error.
    if (IsModelerError(thrown) && !copy.copy && copy.scaledDown) {
      QORError_var outOfRange;
      QORMfErrServices::CreateError_GeometryIsOutOfDesignRange(outOfRange);
      thrown.Flush();
      if (outOfRange) outOfRange->Throw(kSource, __LINE__, 0);
      QORMfRaiseNull(kSource, L"BodyDupli");
    }
    thrown.Rethrow();
  }
  // A duplication that gives nothing would be stored as an empty result.
  if (!copy.copy) QORMfRaiseNull(kSource, L"BodyDupli");
  // Must follow the duplication, since it works on the journal that was passed to it.
  RewriteJournal(copy);
}

void QORMfGeometricalElementProtected::RewriteJournal(Copy& copy) {
  if (copy.extracted || copy.scaledDown) {
    // Works against the full source body rather than the working one, because cells outside the
    // box belong to the source but not to the copy.
    if (QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(copy.sourceBody, QORBody_var(), copy.journal,
                                                                      copy.scaledDown ? 1 : 0) < 0)
      QORMfRaiseNull(kSource, L"probleme modif journal des cellules non suivies");
  }
  if (!copy.scaledDown) return;
  if (QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(copy.sourceScope, copy.journal, copy.extractedNodes) < 0)
    QORMfRaiseNull(kSource, L"probleme extract nodes a suivre");
  // Replaces the list given by Extract, if any, with the nodes read back from the corrected
  // journal.
  copy.privateReport->SetListExtractedNodes(copy.extractedNodes);
}

void QORMfGeometricalElementProtected::ApplyMultiView(Copy& copy, const QORMathTransformation& transformation) {
  copy.multiView = As<QORIZviMultiViewImport>(Identity());
  if (!copy.multiView) return;
  const auto reference = As<QORISpecObject>(copy.source);
  if (!reference) QORMfRaiseNull(kSource, L"Spec de Reference");
  // The copy is recorded before the view's journal is asked for below; journal is null here after
  // a plain copy in the part.
  copy.multiView->RecordViewCopy(reference, copy.working, copy.copy, copy.journal, transformation);
  QORISpecObject_var viewFeature;
  if (copy.multiView->GetViewJournal(reference, copy.viewJournal, viewFeature) == kViewUnchanged || !copy.viewJournal) {
    // Cleared even when a journal came back with the unchanged answer, because Store takes any
    // journal left here as a sign that the report was rebuilt.
    copy.viewJournal = nullptr;
    return;
  }
  std::unique_ptr<QORRZLJournalList> viewJournal = copy.viewJournal->GetJournalList();
  // The report opened for the source is dropped and a new one is created with the view feature as
  // its single operand. The view's journal list was taken out beforehand and is then moved into
  // the new report, which takes ownership.
  copy.report->DeleteProcReport();
  QORListValQORBaseUnknown_var operands;
  operands.Append(viewFeature);
  QORListValQORUnicodeString keys;
  keys.Append(QORUnicodeString(MfKeyNone));
  QORISpecObject_var none;
  copy.report->CreateProcReport(operands, keys, 0, none);
  copy.report->InsertRZLJournalList(std::move(viewJournal));
}

// Chooses one of three ways to store: the report rebuilt for a view as it is, a report naming the
// cells inside one part, or the general report in copy. The first two return early, so the bridge
// cache is cleaned for the last one alone.
void QORMfGeometricalElementProtected::Store(Copy& copy) {
  QORBaseUnknown_var result = copy.copy;
  if (copy.viewJournal) {
    copy.report->StoreProcReport(result, 0, 0);
    return;
  }
  // Same part, level 3 and naming type 4 come here; level 5, another part or naming type 2 go on
  // to the report in copy.
  if (copy.SamePart() && copy.importLevel < kPlainCopyLevel && NamesEveryCell(copy.namingType)) {
    QORListValQORBaseUnknown_var cells;
    const int cellCount = QORMfTopoServices::GetBodyGNCells(copy.working, cells);
    // The source's scope needs at least as many nodes as the working body has cells: 12 cells with
    // 10 nodes raise the error, while 12 nodes pass.
    if (copy.sourceScope->GetNbNodes(0) < cellCount) {
      const auto source = As<QORISpecObject>(copy.source);
      QORReportInputError::Raise("nlsReportOriginPartError", source ? source->GetName() : QORUnicodeString(), kSource,
                                 __LINE__);
    }
    copy.report->StoreProcReport(result, 1, 0);
    return;
  }
  // The bridge of the element keeps no stale answers of the source's features: CleanBridgeCache leaves
  // alone a bridge that keeps none. Without the bufferisation bucket no bridge answers from its pairs.
  if (QORBrpFLAGS::GetBufferisationBucketActive())
    QORMfGNServices::CleanBridgeCache(copy.sourceContainer, QORMfGNServices::GetBridge(copy.element));
  copy.report->StoreReportInCopy(result, copy.namingType);
}

// Compares the gravity centres of the body that was copied and of the result, after storage. A
// missing body counts as the origin: a working body centred at (3, 4, 0) with no copy shows a
// distance of 5.
void QORMfGeometricalElementProtected::TraceCentres(const Copy& copy, const QORMathTransformation& transformation) {
  const QORMathPoint before = CentreOf(copy.working);
  const QORMathPoint after = CentreOf(copy.copy);
  const auto source = As<QORISpecObject>(copy.source);
  auto& out = QORRZLOutput::GetOut();
  out << "SpecRef: " << (source ? source->GetDisplayName().ConvertToChar() : std::string()) << "  #"
      << QORMfBRepServices::GetDiezele(copy.source) << "\n";
  out << "hSpecThis: " << (copy.element ? copy.element->GetDisplayName().ConvertToChar() : std::string()) << "  #"
      << QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity())) << "\n";
  out << "NewCopyBodyResultOf -> PointCenterBefore: ";
  WritePoint(out, before);
  out << "\n                    -> PointCenterAfter: ";
  WritePoint(out, after);
  out << "\n                    -> distance entre les deux: " << before.DistanceTo(after) << "\n";
  // The remark depends on the matrix being the identity, not on the distance just measured.
  out << (transformation.IsIdentity() ? " c'est nul ou presque car transfo = identite" : "") << "\n";
}

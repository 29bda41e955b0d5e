// The import of a whole body or geometrical set: a new body or set of the same kind in the part holding one
// import per element the source publishes, or, for a body with several views, the elements of its views as
// its import customization lists them; and the report of the view results' graphic properties onto imports.

#include <algorithm>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviOrderedGeometricalSet.h"
#include "Host/Modeler/Colors/QORIZviGPAndAttributesServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIZviImportCustomization.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportConfiguration.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kListOfImports = "ListOfImports";
constexpr const char* kPolarity = "Polarity";
constexpr const char* kViewAttribute = "_View";
constexpr const wchar_t* kBothViews = L"BothViews";
constexpr const wchar_t* kUnfolded = L"Unfolded";
/// The view option that imports both views through the source's customization.
constexpr int kBothViewsOption = 3;
constexpr int kUnfoldedOption = 2;
/// The report mode of graphic properties for the property options 3 and 4.
constexpr int kPropertyReportMode = 80;
/// Where a new set goes among the part's children: at the end.
constexpr std::uint32_t kAtEnd = static_cast<std::uint32_t>(-1);

// A return of 0 from the query counts as forced. The answer is kept in a static, so the variable
// is read once, at the first call, and a change made later in the session goes unnoticed.
bool BothViewsForced() {
  static const bool forced = QORGetEnvValue("ZV_IMPORT_BOTHVIEWS", nullptr) == 0;
  return forced;
}

QORISpecAttrAccess_var Access(const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); }

/// Gives the new tool its list of the imports made with link, once.
void EnsureListOfImports(const QORISpecObject_var& tool) {
  const QORISpecAttrAccess_var access = Access(tool);
  if (access && !access->GetAttrKey(kListOfImports))
    tool->AddAttribute(kListOfImports, QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
}

// Stores nothing when the tool lacks the attribute, so EnsureListOfImports has to run first; a
// null import is skipped as well.
void AppendToListOfImports(const QORISpecObject_var& tool, const QORISpecObject_var& import) {
  const QORISpecAttrAccess_var access = Access(tool);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kListOfImports);
  if (key && import) access->SetSpecObject(key, import.Get());
}

// Adds the attribute on the first write and reuses it afterwards; the key is looked up again
// because it did not exist before the addition. A null feature is ignored, which lets
// CreateBothViewsImport pass the answer of InputOf directly.
void SetStringAttribute(const QORISpecObject_var& feature, const char* name, const QORUnicodeString& value) {
  if (!feature) return;
  QORISpecAttrAccess_var access = Access(feature);
  if (!access) return;
  if (!access->GetAttrKey(name)) feature->AddAttribute(name, QORAttr::String, QORAttr::Neutral);
  if (const QORISpecAttrKey_var key = access->GetAttrKey(name)) access->SetString(key, value);
}

QORUnicodeString PolarityOf(const QORISpecObject_var& tool) {
  const auto properties = As<QORIShapeFeatureProperties>(tool);
  return properties ? properties->GetPolarity() : QORUnicodeString();
}

/// The input an import points at.
bool HasBodyResult(const QORBaseUnknown_var& element) {
  // Decides which elements an import without link can copy: with linkMode 0, those that have no
  // body result are left out.
  const auto geometrical = As<QORIGeometricalElement>(element);
  return geometrical && geometrical->GetBodyResult();
}

/// The view elements that an object's customization lists for a view; empty without customization.
QORListValQORBaseUnknown_var ViewElements(const QORBaseUnknown_var& object, const QORUnicodeString& view) {
  QORListValQORBaseUnknown_var elements;
  if (const auto customization = As<QORIZviImportCustomization>(object))
    customization->ListViewElements(view, elements);
  return elements;
}

/// What the graphic-property services carry for each view-property mode: colours only for 1, all but
/// colours for 2, everything for 3; 0 for any other mode.
int ServiceModeOf(int viewPropertyMode) {
  switch (viewPropertyMode) {
    case 1:
      return QORIZviGPAndAttributesServices::ColorsOnly;
    case 2:
      return QORIZviGPAndAttributesServices::WithoutColors;
    case 3:
      return QORIZviGPAndAttributesServices::AllProperties;
    default:
      return 0;
  }
}

/// The names of the views 0, 1 and 2; null for any other number.
const wchar_t* ViewNameOf(int view) {
  static constexpr const wchar_t* kViewNames[] = {kBothViews, L"3DView", L"FlatView"};
  return view >= 0 && view < 3 ? kViewNames[view] : nullptr;
}

/// The results whose graphic properties go onto an import, and the import's results that take them, in pairs:
/// the elements of the view on both sides when the import's customization offers the view, else the
/// source's result for the view and the import itself. An import that is a body or a set stands for its first
/// feature.
void PairViewResults(const QORISpecObject_var& import, QORISpecObject_var source, const wchar_t* view, int viewNumber,
                     QORListValQORBaseUnknown_var& sources, QORListValQORBaseUnknown_var& targets) {
  QORISpecObject_var target = import;
  if (As<QORIBasicTool>(import))
    if (const auto children = As<QORIDescendants>(import)) target = children->GetChildAtPosition(1);
  const auto customization = As<QORIZviImportCustomization>(target);
  // An answer of 0 means the view is available. The question goes to the target after the step
  // from a body or set to its first child, not to the body or set itself.
  if (customization && customization->IsViewAvailable(view) == 0) {
    customization->ListViewElements(view, targets);
    // The source is a by-value parameter, so a body can be swapped here for its last updated solid
    // before the view elements are listed; the caller's variable keeps the body.
    if (const auto body = As<QORIMechanicalTool>(source)) source = body->GetLastUpdatedSolid();
    sources = ViewElements(source, view);
    return;
  }
  targets.Append(target);
  sources.Append(QORMfProceduralServices::GetFeatResultOutConsideringDeactivatedFeature(source, viewNumber));
}

}  // namespace

// Fixes the defaults of the short form: c at 0 skips the per-view report, a at 0 gives
// ReportGraphicProperties a 0 as its last argument, and bodyOption at 0 selects the plain root
// factory.
QORISpecObject_var QORMfImportFactory::CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                                            const QORPathElement* target) {
  return CreateImportFromTool(source, linkMode, viewOption, target, 0, 0, 0, 0, 1);
}

// Makes the holding body or set first, then tries one import per chosen element. bodyOption goes
// to CreateToolLike, while a, b, c and d only steer the report of graphic properties in
// ImportToolElement. Null means that the path has no source tool or that no new one could be made;
// a new tool with nothing in it is a possible result.
QORISpecObject_var QORMfImportFactory::CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                                            const QORPathElement* target, int bodyOption, int a, int b,
                                                            int c, int d) {
  if (!source || source->IsEmpty()) return {};
  const QORISpecObject_var sourceTool = As<QORISpecObject>(source->Search(QORIBasicTool::IID()));
  if (!sourceTool) return {};
  if (BothViewsForced()) viewOption = kBothViewsOption;

  const auto part = As<QORIPrtPart>(Part());
  // The current feature is noted before the new tool is created and put back right after, ahead of
  // the null test, so that a failed creation restores it too.
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  const QORISpecObject_var newTool = CreateToolLike(sourceTool, bodyOption);
  if (part) part->SetCurrentFeature(current);
  // Without a body or set to hold them, the imports would be made and belong to nothing.
  if (!newTool) return {};

  QORListValQORBaseUnknown_var elements;
  // Options 0 and 1 take the exported elements, 2 takes only the first unfolded result, and 3
  // leaves the work to CreateBothViewsImport. Another value, such as 5, matches no case and
  // returns the new tool empty.
  if (viewOption == 0 || viewOption == 1) {
    if (const auto exported = As<QORIMechanicalExport>(sourceTool)) exported->ListExportedElements(elements);
  } else if (viewOption == kUnfoldedOption) {
    QORListValQORBaseUnknown_var unfolded;
    if (const auto request = As<QORIBodyRequest>(sourceTool)) request->GetResultsInView(kUnfolded, unfolded);
    if (unfolded.Size() > 0) elements.Append(unfolded[1]);
  } else if (viewOption == kBothViewsOption) {
    CreateBothViewsImport(newTool, source, linkMode, target);
    return newTool;
  }
  if (elements.Size() > 0 && linkMode > 0) EnsureListOfImports(newTool);
  for (const QORBaseUnknown_var& element : elements)
    ImportToolElement(newTool, sourceTool, element, source, linkMode, viewOption, target, a, b, c, d);
  return newTool;
}

// The kinds are tested in the order body, ordered set, plain set, so a source that answers for
// both kinds of set yields an ordered one. A source of none of these kinds, or a container without
// the needed factory, gives null.
QORISpecObject_var QORMfImportFactory::CreateToolLike(const QORISpecObject_var& sourceTool, int bodyOption) {
  const QORISpecObject_var part = Part();
  const QORIContainer_var container = Container();
  QORISpecObject_var made;
  if (As<QORIMechanicalTool>(sourceTool)) {
    // bodyOption is read for bodies only. 0 takes the plain factory and other values the private
    // one, whose flag is true for 1 alone: a 2 goes there too, but passes false.
    if (bodyOption == 0) {
      if (const auto root = As<QORIMechanicalRootFactory>(container))
        made = root->CreateToolInDestination(QORUnicodeString(), part, 0);
    } else if (const auto privateRoot = As<QORIMechanicalRootFactoryPriv>(container)) {
      privateRoot->CreateBodyInDestination(QORUnicodeString(), part, 0, bodyOption == 1, made);
    }
  } else if (As<QORIZviOrderedGeometricalSet>(sourceTool)) {
    if (const auto root = As<QORIMechanicalRootFactory>(container))
      root->CreateOrderedGeometricalSet(QORUnicodeString(), part, made, kAtEnd);
  } else if (As<QORIZviGeometricalSet>(sourceTool)) {
    if (const auto root = As<QORIMechanicalRootFactory>(container))
      root->CreateGeometricalSet(QORUnicodeString(), part, made, kAtEnd);
  }
  return made;
}

// Takes one element through its copy and then, step by step, through what depends on the new
// import. A skipped element or a refused import returns quietly, and the caller's loop goes on
// with the next; a thrown error is not caught here and ends that loop.
void QORMfImportFactory::ImportToolElement(const QORISpecObject_var& newTool, const QORISpecObject_var& sourceTool,
                                           const QORBaseUnknown_var& element, const QORPathElement* source,
                                           int linkMode, int viewOption, const QORPathElement* target, int a, int b,
                                           int c, int d) {
  if (As<QORISketch>(element)) return;
  if (linkMode == 0 && !HasBodyResult(element)) return;
  // Each element works on its own clone: adding it to the source path itself would carry it over
  // into the next turn of the caller's loop.
  QORPathElement_var elementPath = source->Clone();
  elementPath->InitToTopElement();
  elementPath->AddChildElement(element.Get());
  const QORISpecObject_var import = CreateImportFromGeometricalElement(elementPath.Get(), linkMode, 1, target, 0);
  if (!import) return;
  WalkInputLinks(import);
  // Only linkMode 1 is recorded: with 2 the tool does get the list attribute, but this import is
  // not entered in it.
  if (linkMode == 1) AppendToListOfImports(newTool, import);
  if (const auto descendants = As<QORIDescendants>(newTool)) descendants->Append(import);
  // Marks the flat view in the name: an alias A becomes "A ( text )", where text is the catalog's
  // ViewNameFlat message.
  if (viewOption == kUnfoldedOption)
    if (const auto alias = As<QORIAlias>(import))
      alias->SetAlias(alias->GetAlias() + QORUnicodeString(L" ( ") +
                      QORMsgCatalog::BuildMessage("KivoNLS", "ViewNameFlat", nullptr, 0, QORUnicodeString()) +
                      QORUnicodeString(L" )"));
  if (linkMode != 0 && As<QORIMechanicalTool>(newTool)) LinkToSourceBody(import, source, target, viewOption);
  if (As<QORIShapeFeatureProperties>(sourceTool)) SetStringAttribute(import, kPolarity, PolarityOf(sourceTool));
  const auto behaviour = As<QORIMf3DBehavior>(element);
  // Properties are reported only for an element that has 3D behaviour and whose solid test returns
  // a failure code. S_FALSE is a success code, so it skips the report just as S_OK does.
  if (behaviour && FAILED(behaviour->IsASolid())) {
    if (c != 0) {
      // A non-zero b wins; otherwise an a of 3 or 4 selects the report mode. So a=4 with b=0 gives
      // 80, a=4 with b=5 gives 5, and a=1 with b=0 gives 0.
      const int mode = b != 0 ? b : (a == 3 || a == 4 ? kPropertyReportMode : 0);
      ReportViewProperties(import, As<QORISpecObject>(element), c, mode, d, 0);
    }
    // Runs whatever c is. The last argument is 1 for an a of 1, 2 or 4; an a of 3 gets 0, although
    // it shares the report mode above with 4.
    QORZvrVisPropServices::ReportGraphicProperties(As<QORISpecObject>(element), import,
                                                   a == 1 || a == 2 || a == 4 ? 1 : 0);
  }
}

// Links the import to the source body, by the path of that body and not of the single element. The
// choice between direct and contextual follows LinkSelection, but the direct case has two forms:
// the level switch picks either an input made from both paths or an internal one made from the
// source alone.
void QORMfImportFactory::LinkToSourceBody(const QORISpecObject_var& import, const QORPathElement* source,
                                          const QORPathElement* target, int viewOption) {
  const int flatView = viewOption == kUnfoldedOption ? 1 : 0;
  QORISpecObject_var input;
  if (!GetCommonRootProduct(source, target) || DirectLinkPreferenceIsSet())
    input = QORUILevelManager::IRD_NEWREFREF() ? CreateDirectInput(source, target) : CreateInternalInput(source);
  else
    input = CreateContextualInput(source, target, QORBaseUnknown_var());
  if (input) AttachInputToImport(import, input, source, flatView);
}

// Lets the customization of the source body's last updated solid create one view feature in this
// container, then computes each of that feature's elements from the source element at the same
// index. A source that is not a body has no solid here, so the new tool stays empty and S_OK is
// returned.
HRESULT QORMfImportFactory::CreateBothViewsImport(const QORISpecObject_var& newTool, const QORPathElement* source,
                                                  int linkMode, const QORPathElement* target) {
  if (!source || source->IsEmpty() || !newTool) return S_OK;
  const QORISpecObject_var sourceTool = As<QORISpecObject>(source->Search(QORIBasicTool::IID()));
  QORISpecObject_var solid;
  if (const auto body = As<QORIMechanicalTool>(sourceTool)) solid = body->GetLastUpdatedSolid();
  QORISpecObject_var viewFeature;
  QORListValQORBaseUnknown_var sources, targets;
  const auto customization = As<QORIZviImportCustomization>(solid);
  if (customization && customization->IsViewAvailable(kBothViews) == 0) {
    viewFeature = customization->CreateViewFeature(kBothViews, Container());
    customization->ListViewElements(kBothViews, sources);
    // The targets are listed by the new feature's own customization, so this has to follow
    // CreateViewFeature.
    targets = ViewElements(QORBaseUnknown_var(viewFeature), kBothViews);
    if (const auto descendants = As<QORIDescendants>(newTool)) descendants->Append(viewFeature);
  }
  if (sources.Size() > 0 && linkMode > 0) EnsureListOfImports(newTool);
  if (linkMode == 1 && viewFeature) AppendToListOfImports(newTool, viewFeature);
  for (int index = 1; index <= sources.Size(); ++index) {
    if (linkMode == 0 && !HasBodyResult(sources[index])) continue;
    // The index pairs the two lists, so skipped entries must not shift it: with three sources and
    // two targets, the third source is passed over.
    if (index > targets.Size()) continue;
    ComputeViewResult(As<QORISpecObject>(targets[index]), As<QORISpecObject>(sources[index]), source, target, linkMode);
  }
  // The link is made first because the last of these steps writes the view name on the feature's
  // input, not on the feature.
  if (linkMode != 0 && viewFeature) {
    LinkImportToSource(viewFeature, source, target, QORISpecObject_var());
    SetStringAttribute(viewFeature, kPolarity, PolarityOf(sourceTool));
    SetStringAttribute(InputOf(viewFeature), kViewAttribute, kBothViews);
  }
  return S_OK;
}

// Any QORThrown, not just a family error, removes the view target. The rethrow also ends the loop
// in CreateBothViewsImport, so later elements are not computed and the view feature is not linked.
void QORMfImportFactory::ComputeViewResult(const QORISpecObject_var& viewTarget, QORISpecObject_var viewSource,
                                           const QORPathElement* source, const QORPathElement* target, int linkMode) {
  if (!viewTarget) return;
  const QORMathTransformation transformation = ComputePositioning(source, target);
  QORMfImportConfiguration configuration(viewTarget);
  try {
    // A body feature is copied through its OUT result when it has one; otherwise it is passed on
    // as it stands.
    if (const auto body = As<QORIShapeFeatureBody>(viewSource))
      if (const QORISpecObject_var resultOut = body->GetResultOUT()) viewSource = resultOut;
    QORMfImportServices::CreateResult(viewTarget, QORBaseUnknown_var(viewSource), transformation, QORMathBox(),
                                      linkMode == 0 ? MfImportNotAssociative : MfImportAssociative,
                                      configuration.Get());
    configuration.StoreAndRelease();
  } catch (const QORThrown&) {
    configuration.Release();
    RemoveHalfMade(viewTarget);
    throw;
  }
}

// Reports pair by pair and keeps going after a failure, but returns S_OK only when every pair
// succeeded. Two pairs with one refused give E_FAIL although the other was reported; no pairs at
// all give S_OK.
HRESULT QORMfImportFactory::ReportViewProperties(const QORISpecObject_var& import, const QORISpecObject_var& source,
                                                 int viewPropertyMode, int reportMode, int flag, int view) {
  const int serviceMode = ServiceModeOf(viewPropertyMode);
  const wchar_t* viewName = ViewNameOf(view);
  if (serviceMode == 0 || !viewName) return E_FAIL;
  QORListValQORBaseUnknown_var sources, targets;
  PairViewResults(import, source, viewName, view, sources, targets);
  QORIZviGPAndAttributesServices_var services;
  if (FAILED(QORZviGPAndAttributesServicesFactory::CreateGPAndAttributesServices(services))) return E_FAIL;
  // The surplus of the longer list is dropped without counting as a failure. A null inside a pair
  // does count as one, because that pair never raises the number reported.
  const int pairs = std::min(sources.Size(), targets.Size());
  int reported = 0;
  for (int index = 1; index <= pairs; ++index)
    if (sources[index] && targets[index] &&
        SUCCEEDED(services->ReportGraphicPropertiesAndAttributes(sources[index], targets[index], serviceMode,
                                                                 reportMode, flag)))
      ++reported;
  return reported == pairs ? S_OK : E_FAIL;
}

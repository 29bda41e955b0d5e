// Copy marks on the nodes of a scope, packed colours, and the priority that an owner's kind gives it.

#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The transformation marks beyond those of a plain copy: every node, or every node but the modification
/// nodes whatever their scope.
constexpr int kMarkEveryNode = 2;
constexpr int kMarkAnyScope = 3;

/// Priorities of an owner by its kind.
constexpr std::uint16_t kSetPriority = 20;
constexpr std::uint16_t kFeaturePriority = 40;
constexpr std::uint16_t kBRepFeaturePriority = 80;

/// A node that the scope made itself and that is no modification node: the nodes that a copy marks.
bool IsOwnCreation(const QORBrpObject& node, const QORBrpScope* scope) {
  // The scopes are compared by address, so a node that belongs to another scope does not count,
  // even when it is listed among this scope's nodes.
  return !node.IsAModificationNode() && node.GetScope() == scope;
}

void MarkCopy(QORBrpObject& node) { node.SetStatusBits(QORBrpRoot::GeneratedCopy); }

}  // namespace

HRESULT QORZvrColorOnNodeServices::DeclaregenerCopyNodes(QORBrpScope* scope,
                                                         QORIZviGenerCopyBehavior::NodeTypeForCopyBehavior type) {
  // NoCopy clears the mark on all nodes listed, modification nodes and those of other scopes
  // included. Copy only adds marks: nodes that do not qualify keep the bits they had. Any other
  // type changes nothing.
  if (!scope) return E_FAIL;
  for (QORBrpObject* node : scope->GetNodes()) {
    if (!node) continue;
    if (type == QORIZviGenerCopyBehavior::NoCopy)
      node->ClearStatusBits(QORBrpRoot::GeneratedCopy);
    else if (type == QORIZviGenerCopyBehavior::Copy && IsOwnCreation(*node, scope))
      MarkCopy(*node);
  }
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::DeclaregenerCopyNodesForTransformationFeature(QORBrpScope* scope, int& type) {
  if (!scope) return E_FAIL;
  for (QORBrpObject* node : scope->GetNodes()) {
    if (!node) continue;
    // With type 2 even a modification node is marked. With type 3 a node of another scope is
    // marked unless it is a modification node. With any other value, such as 0, only the scope's
    // own creations are. No mark is ever cleared here.
    const bool marked = type == kMarkEveryNode || IsOwnCreation(*node, scope) ||
                        (type == kMarkAnyScope && !node->IsAModificationNode());
    if (marked) MarkCopy(*node);
  }
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::ExtractColorAndOpacityFromVisPropertiesValues(
    const QORVisPropertiesValues& values, unsigned int& red, unsigned int& green, unsigned int& blue,
    unsigned char& colorSet, unsigned int& opacity, unsigned char& opacitySet) {
  // The getters answer 0 on success, which becomes the flag 1. The method itself returns S_OK in
  // all cases, so callers must test the two flags before using the components.
  colorSet = values.GetColor(red, green, blue) == 0 ? 1 : 0;
  opacitySet = values.GetOpacity(opacity) == 0 ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::GetColorComponantFromVisuAttribute(const QORBrpVisuAttributeOnScope* attribute,
                                                                      unsigned int& red, unsigned int& green,
                                                                      unsigned int& blue, unsigned int& opacity) {
  if (!attribute) return E_FAIL;
  // Clearing comes before the read, so a failed read leaves four zeros; a null attribute leaves
  // the outputs as they were.
  red = green = blue = opacity = 0;
  std::uint32_t packed = 0;
  if (FAILED(attribute->GetUIntValue(QORBrpVisuAttributeOnScope::PackedColor, packed))) return E_FAIL;
  const QORZvrPackedColor colour(packed);
  red = colour.red;
  green = colour.green;
  blue = colour.blue;
  opacity = colour.opacity;
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::GetOwnerPriorityFromDiezele(std::uint32_t& number, std::uint16_t& priority,
                                                               const QORBaseUnknown_var& context) {
  const auto spec = As<QORISpecObject>(context);
  // Number 0 names no owner and is refused before any search; the priority is then left unset.
  if (!context || number == 0) return E_INVALIDARG;
  const QORINamingContext_var naming = NamingContextOf(spec);
  const QORBaseUnknown_var owner =
      naming ? QORMfBRepServices::FindFeature(number, naming, QORMfBRepServices::FindAlways, 0) : QORBaseUnknown_var();
  // The set test comes first, so an owner that is both a set and a B-rep feature gets 20, not 80.
  // An owner that is not found, or a context without naming, gives the 40 of a plain feature.
  if (owner && (QORZvrSetServices::IsASet(owner) == S_OK || As<QORIZviGeometricalFeatureWithASet>(owner)))
    priority = kSetPriority;
  else
    priority = owner && As<QORIMfBRep>(owner) ? kBRepFeaturePriority : kFeaturePriority;
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::GetScopeEffect(QORBrpScope*, QORVisPropertiesValues&, unsigned char& flag) {
  // Neither the scope nor the values are consulted; the flag is 1 for any input, a null scope
  // included.
  flag = 1;
  return S_OK;
}

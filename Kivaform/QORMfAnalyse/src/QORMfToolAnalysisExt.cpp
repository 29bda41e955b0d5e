// The analyser of bodies and geometrical sets: their children own the input attributes that point at them or
// at their result.

#include "Kivaform/QORMfAnalyse/QORMfToolAnalysisExt.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORMetaClass.h"

// Finds the features that use a body or geometrical set by collecting attributes linked to it or
// its result and turning their owners into children. A tool that behaves like a mechanical feature
// is left wholly to QORMfFeatureAnalysisExt. One shown as another feature gets that analysis first
// and then its own walk. The walk itself serves children questions; for parents it adds nothing.
QOR_REGISTER(QORMfToolAnalysisExt).Kind(2).Extends("MechanicalTool", "WFSTool", "HybridBody").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

namespace {

constexpr const char* kProductInput = "PrdInput";

bool BehavesLikeMechanicalFeature(const QORISpecObject_var& feature) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(feature);
  unsigned char behaves = 0;
  // Needs exactly S_OK and a non-zero flag; another success code counts as no.
  return descriptor && descriptor->BehavesLikeMechanicalFeature(behaves) == S_OK && behaves;
}

/// The attributes through which other features use the tool, in the order they are looked at.
QORListValQORISpecAttribute_var UsingAttributes(const QORISpecObject_var& tool) {
  const char* specObject = QORISpecObject::InterfaceName();
  // Product inputs on the tool come first, then those on its result, then the other links and the
  // second operand. The lists are joined without removing duplicates.
  auto attributes = tool->InverseAttrLink(specObject, kProductInput, "");
  const auto mechanical = As<QORIMechanicalTool>(tool);
  const auto resultOut = mechanical ? mechanical->GetResultOUT() : QORISpecAttribute_var();
  const auto result = resultOut ? As<QORISpecObject>(resultOut->GetObject()) : QORISpecObject_var();
  if (result) attributes.Append(result->InverseAttrLink(specObject, kProductInput, ""));
  attributes.Append(tool->InverseAttrLink(specObject, "", ""));
  const auto access = As<QORISpecAttrAccess>(tool);
  const auto resultKey = QORKeySetKivo::GetKeyMechanicalToolResultOUT(access);
  if (access && resultKey) {
    const auto operations = access->ListPointingObjects(QORIPrtBooleanOperation::IID(), 0, resultKey);
    // The list counts from 1, so this is the first boolean operation; further ones are not looked
    // at.
    const auto operation = operations.IsEmpty() ? QORISpecObject_var() : As<QORISpecObject>(operations[1]);
    if (const auto second = operation ? operation->GetAttribute("SecondOperand") : QORISpecAttribute_var())
      attributes.Append(second);
  }
  return attributes;
}

}  // namespace

HRESULT QORMfToolAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                      int direct) {
  const auto feature = OwnFeature();
  if (BehavesLikeMechanicalFeature(feature)) return QORMfFeatureAnalysisExt::Analyse(interfaceName, list, mode, direct);
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto manager = QORMfManagerOf(feature.Get());
  const auto shown = ShownFeature(feature.Get());
  // The return code is not used: the walk below goes on whatever this analysis answers.
  if (shown && !SameObject(shown.Get(), feature.Get()))
    QORMfFeatureAnalysisExt::Analyse(interfaceName, list, mode, direct);
  if (HasBeenAlreadyAnalysed(feature.Get()) != 0) return 1;
  if (!(mode & QORMfAnalysisMode::Children) || !As<QORIMechanicalTool>(feature)) return S_OK;
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  const auto container = feature->GetFeatContainer();
  for (const auto& attribute : UsingAttributes(feature)) {
    QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
    if (!owner || !InContainer(owner, container.Get())) continue;
    // An MfInput stands for the feature that holds it: if feature F owns the input, F becomes the
    // child. The quality test applies to other owners.
    if (owner->IsSubTypeOf("MfInput"))
      owner = owner->GetFather();
    else if (attribute->GetQuality() != QORAttr::In)
      continue;
    // Tested again because the father of an MfInput may be null.
    if (!owner) continue;
    const QORString name = attribute->GetName();
    if (name == MaResultIN && owner->IsSubTypeOf("MechanicalPartProperties")) continue;
    // The key is looked up by name on the final owner, which may be the father and not the
    // attribute's first owner.
    QORISpecAttrKey_var key = AttributeKeyOf(owner, name.c_str());
    const auto descriptor = As<QORIZvrParentChildDescriptor>(owner);
    if (key && descriptor && descriptor->IsAnIgnoredAttribute(key) == 1) continue;
    const auto analyser = As<QORIMfAnalyse>(owner);
    if (direct == 0 && analyser) Visit(*this, analyser.Get(), question, 0);
    // Without a manager this loop reports nothing, though it still visits.
    if (manager && !question.IsRootComponent(owner.Get()) &&
        (!analyser || ContextOf(analyser.Get()) != QORMfInOutCycleDetection))
      question.AppendAnswer(owner.Get());
    // Must come after the test above, which reads the context that this call resets.
    if (analyser) analyser->ResetCurrentAnalysisContext();
  }
  return S_OK;
}

// The declaration of the modeler's knowledge functions.

#include "Kivaform/KnowledgeIntegration/QORZvKBwareFunctions.h"

#include "Host/Runtime/QOREnvironment.h"

// Declares the functions and the event that knowledge scripts can use on the modeler's objects.
// Each declaration finds its types by name, creates a signature around an evaluator, adds the
// arguments and publishes it in a package. The feature and cell types must already be known,
// because a function whose argument type is missing is left out. The feature functions go first,
// and their outcome decides whether the cell measures and the event follow.
QOR_REGISTER(QORZvKBwareFunctions)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Answers<QORIAddLibrary>();

namespace {

constexpr int kMode = 1;

/// Whether "ListParents" is declared: read on the first declaration of the process.
bool ListParentsWanted() {
  static const bool wanted = QORGetEnv("ListParentsMethod") != nullptr;
  return wanted;
}

void Publish(QORITypeDictionary& dictionary, const QORKnqSignature_var& signature) {
  dictionary.AddFunctionToPackage(signature, QORUnicodeString(QORZvKBwareFunctions::kPackage));
}

}  // namespace

void QORZvKBwareFunctions::Add() {
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return;
  // The argument types used below come from these packages: "GeometricFeature", for example, from
  // "Kivaform", and "QOREdge" and "QORFace" from "Topology".
  QORListValQORUnicodeString prerequisites;
  prerequisites.Append(QORUnicodeString("Kivaform"));
  prerequisites.Append(QORUnicodeString("Topology"));
  dictionary->DeclarePackage(QORUnicodeString(kPackage), prerequisites);
  // False comes back only when the signature of "GetSubElements" could not be made. Missing
  // argument types give true, so the cell measures and the event are still declared then.
  if (!DeclareFeatureFunctions(*dictionary)) return;
  DeclareCellMeasures(*dictionary);
  DeclareEvents(*dictionary);
}

bool QORZvKBwareFunctions::DeclareFeatureFunctions(QORITypeDictionary& dictionary) {
  const QORIType_var solid = TypeNamed(dictionary, "Solid");
  const QORIType_var geometric = TypeNamed(dictionary, "GeometricFeature");
  if (!solid || !geometric) return true;
  const struct {
    const char* name;
    const char* magnitude;
    QORKnqEvaluator evaluator;
  } measures[] = {{"smartVolume", "VOLUME", &SmartVolume}, {"smartWetarea", "AREA", &SmartWetArea}};
  // The two measures differ only in name, magnitude and evaluator. A signature that cannot be made
  // drops its own measure and leaves the other.
  for (const auto& measure : measures) {
    const auto signature = QORParmDictionary::CreateFunction(measure.name, TypeNamed(dictionary, measure.magnitude),
                                                             measure.evaluator, &QORKnqStandardCheckMagnitude, kMode);
    if (!signature) continue;
    signature->AddArgument(QORParmDictionary::CreateArg("elem", solid, kMode));
    // Only one argument is declared, yet a call may pass several. This fits the evaluators, which
    // add up the measure over the whole argument list.
    signature->SetVariableArguments(QORKnq::True);
    Publish(dictionary, signature);
  }
  const QORIType_var list = TypeNamed(dictionary, "List");
  // Even when wanted, "ListParents" is optional: a missing signature is passed over, whereas a
  // missing "GetSubElements" ends the declarations.
  if (ListParentsWanted())
    if (const auto signature = QORParmDictionary::CreateFunction("ListParents", list, &ListParents,
                                                                 &QORKnqStandardCheckMagnitude, kMode)) {
      signature->AddArgument(QORParmDictionary::CreateArg("geoFeature", geometric, kMode));
      signature->AddSetting(2);
      signature->AddSetting(0);
      Publish(dictionary, signature);
    }
  const auto subElements =
      QORParmDictionary::CreateFunction("GetSubElements", list, &GetSubElements, &QORKnqStandardCheckMagnitude, kMode);
  if (!subElements) return false;
  subElements->AddSetting(2);
  subElements->AddSetting(0);
  // The arguments must be added in this order, because the evaluator reads them by position:
  // feature 1, dimension 2, duplicates 3.
  subElements->AddArgument(QORParmDictionary::CreateArg("geoFeature", geometric, kMode));
  subElements->AddArgument(QORParmDictionary::CreateArg("dimension", TypeNamed(dictionary, "Integer"), kMode));
  // The evaluator also runs with two arguments and then takes duplicates as false.
  subElements->AddArgument(QORParmDictionary::CreateArg("duplicates", TypeNamed(dictionary, "Boolean"), kMode));
  subElements->AddSetting(3);
  Publish(dictionary, subElements);
  return true;
}

void QORZvKBwareFunctions::DeclareCellMeasures(QORITypeDictionary& dictionary) {
  // Each row ties a function to the one cell class its evaluator accepts. The type is looked up
  // row by row, so a missing "QOREdge" drops "length" but not "area".
  const struct {
    const char* name;
    const char* cellType;
    const char* returned;
    QORKnqEvaluator evaluator;
  } measures[] = {{"length", "QOREdge", "LENGTH", &EdgeLength}, {"area", "QORFace", "AREA", &FaceArea}};
  for (const auto& measure : measures) {
    const QORIType_var cell = TypeNamed(dictionary, measure.cellType);
    if (!cell) continue;
    // Null stands where the feature functions pass the standard magnitude check, so no check
    // function is given for the cell measures.
    const auto signature = QORParmDictionary::CreateFunction(measure.name, TypeNamed(dictionary, measure.returned),
                                                             measure.evaluator, nullptr, kMode);
    if (!signature) continue;
    signature->AddSetting(8);
    signature->AddArgument(QORParmDictionary::CreateArg("", cell, kMode));
    Publish(dictionary, signature);
  }
}

void QORZvKBwareFunctions::DeclareEvents(QORITypeDictionary& dictionary) {
  // An event has arguments but no evaluator, so nothing in this class runs for it.
  const auto event = QORParmDictionary::CreateEventW("BeforeUpdate");
  if (!event) return;
  QORIType_var userFeature = TypeNamed(dictionary, "UserFeature");
  event->AddArgument(QORParmDictionary::CreateArg("feature", userFeature, kMode));
  event->SetInformation(QORKnqSigInfoInternal);
  // Added directly and not through Publish, because Publish is bound to the functions' own package
  // and the event belongs to another one.
  dictionary.AddFunctionToPackage(event, QORUnicodeString("QORPackageEvents"));
}

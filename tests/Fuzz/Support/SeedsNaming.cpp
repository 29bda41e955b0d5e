// Seeds of the targets that read what names the elements of a part and how they look, and of the kernel's
// shapes: from the live part and from the saved one.

#include "Host/Kernel/QORKernelStream.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Fuzz/Support/FuzzKernel.h"
#include "tests/Support/QORTestGraphicProperties.h"

namespace {

// Goes through the symbolic link: the pad's face at `point` is written as a link, and decoding
// that link yields the label. The number decoded beside it is dropped.
std::string MechanicalLabelOf(const QORMathPoint& point) {
  unsigned int number = 0;
  QORUnicodeString label;
  QORMfSymbolicLinkServices::DecodeIdentifier(Fuzz::Live().LinkOf(point), number, label);
  return label.ConvertToChar();
}

// Gives the same printable text that the NamingReference target builds its reference from.
Fuzz::Bytes PrintedReferenceOf(const Workbench::Reference& reference) {
  const QORNamingReference_var naming = As<QORIMfBRep>(reference.Spec())->GetNamingReference();
  return Fuzz::BytesOf(naming->PrintableName()->GetPrintable().ConvertToChar());
}

// The string must be the target's name, as the generator uses it for the corpus folder and to
// match the targets chosen. The lambda runs when the generator asks for the seeds, which is when
// the live part gets built.
const Fuzz::Seeds labels("ExtendedLabel", [] {
  return Fuzz::SeedList{{"face", Fuzz::BytesOf(Fuzz::Live().face.Label())},
                        {"edge", Fuzz::BytesOf(Fuzz::Live().edge.Label())},
                        {"mechanical", Fuzz::BytesOf(MechanicalLabelOf({50, 0, 10}))}};
});

const Fuzz::Seeds genericLabels("GenericNamingLabel", [] {
  return Fuzz::SeedList{{"face", Fuzz::BytesOf(Fuzz::Live().face.Label())},
                        {"edge", Fuzz::BytesOf(Fuzz::Live().edge.Label())}};
});

const Fuzz::Seeds links("SymbolicLink", [] {
  // On the 100 x 50 x 20 pad, (50, 0, 10) lies halfway up the side at y = 0 and (50, 25, 20) at
  // the centre of the top.
  return Fuzz::SeedList{{"side", Fuzz::Live().LinkOf({50, 0, 10})}, {"top", Fuzz::Live().LinkOf({50, 25, 20})}};
});

const Fuzz::Seeds references("NamingReference", [] {
  return Fuzz::SeedList{{"face", PrintedReferenceOf(Fuzz::Live().face)},
                        {"edge", PrintedReferenceOf(Fuzz::Live().edge)}};
});

const Fuzz::Seeds graphicProperties("DefaultGraphicProperties", [] {
  return Fuzz::SeedList{{"standard-and-assembly", QORTestSupport::DefaultGraphicPropertiesStream()}};
});

const Fuzz::Seeds shapes("KernelShapes", [] {
  // KernelInputOf takes off the 8-byte header and puts a NUL between text and entries; the
  // target's KernelStreamOf does the reverse, so this seed frames back into the text and entries
  // written here.
  return Fuzz::SeedList{
      {"filleted-pad", Fuzz::KernelInputOf(QORKernelStream::Stream(Fuzz::Live().part.LastShape().Result().Get()))}};
});

const Fuzz::Seeds features("DocumentFeatures", [] {
  // The section name must be the one that the DocumentFeatures target replaces, or the seed would
  // be put in place of another kind of data.
  return Fuzz::SeedList{{"pad", Fuzz::SavedSection("QORPrtContContent")}};
});
const Fuzz::Seeds naming("DocumentNaming", [] {
  return Fuzz::SeedList{{"pad", Fuzz::SavedSection("QORMFBRPPayload")}};
});
const Fuzz::Seeds products("DocumentProducts", [] {
  return Fuzz::SeedList{{"pad", Fuzz::SavedSection("QORProductContPayload")}};
});

}  // namespace

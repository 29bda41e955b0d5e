// One-line descriptions of objects, handlers and lists on the kernel's text output, and a look at a feature
// found by its number, for use from a debugger or a test program.

#include "Kivaform/QORZvrDbgTools/QORMechUsefulTools.h"

#include <ostream>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Kernel/QORVolume.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

constexpr const char* kLead = "---------------->WhatAboutThisFeatures ==> ";

// Everything below writes through this one accessor, so sending the text elsewhere needs a change
// only here.
std::ostream& Out() { return QORRZLOutput::GetOut(); }

/// The kind text of a kernel object: the first test that succeeds.
const char* KernelKindText(QORGeometry* object) {
  // Every branch of the switch returns, so the tests further down only ever see objects that are
  // not domains. A domain is named by its highest dimension: 2 gives "S", and a value outside 0 to
  // 3 gives "Dom".
  if (auto* domain = dynamic_cast<QORDomain*>(object)) {
    switch (domain->GetHighDimension()) {
      case 3:
        return "L";
      case 2:
        return "S";
      case 1:
        return "ED";
      case 0:
        // A vertex standing alone in the body's space; the kernel keeps no domains inside faces.
        return "VV";
      default:
        return "Dom";
    }
  }
  if (dynamic_cast<QORBody*>(object)) return "B";
  // The four class tests run only once CellOf has answered, and a cell that matches none of them
  // is still reported as "Cell" rather than falling through to the topology test.
  if (CellOf(object)) {
    if (dynamic_cast<QORVolume*>(object)) return "VOL";
    if (dynamic_cast<QORFace*>(object)) return "F";
    if (dynamic_cast<QOREdge*>(object)) return "E";
    if (dynamic_cast<QORVertex*>(object)) return "V";
    return "Cell";
  }
  // Broadest test, so it has to stay behind the body and cell tests if it is not to hide their
  // more precise texts.
  if (dynamic_cast<QORTopology*>(object)) return "TOB";
  return "RZL";
}

// The label is written only together with an alias, so an object without the interface leaves no
// dangling "Alias:" in the line. Callers pass the label with its own spacing.
void WriteAlias(QORBaseUnknown* object, const char* label) {
  if (const auto alias = As<QORIAlias>(object)) Out() << label << alias->GetAlias().ConvertToChar();
}

void WriteNames(const QORISpecObject_var& feature) {
  Out() << "  N: " << feature->GetName().ConvertToChar() << "  DN: " << feature->GetDisplayName().ConvertToChar();
  WriteAlias(feature.Get(), "  Alias: ");
}

std::uint32_t NumberOf(QORBaseUnknown* object) { return QORZvlGNServices::GetDiezele(QORBaseUnknown_var(object)); }

// Shared by the public list overloads. It needs a list with Size() and 1-based indexing whose
// elements offer Get(). An empty list prints its header if there is a title, and nothing
// otherwise.
template <class List>
void DumpElements(const List& list, const QORUnicodeString& title, int mode) {
  const int count = list.Size();
  if (!title.IsEmpty()) Out() << "DumpMyList: " << count << " " << title.ConvertToChar() << '\n';
  for (int index = 1; index <= count; ++index) {
    // No line end here: DumpMyObjectPointeur finishes the line. It gets an empty title so that the
    // list's title is not repeated on each element; the second of three starts with "> 2/3".
    Out() << "> " << index << "/" << count;
    QORMechUsefulTools::DumpMyObjectPointeur(list[index].Get(), QORUnicodeString(), mode);
  }
}

}  // namespace

// Writes exactly one line, trying the feature view first, then the kernel view, then the bare
// address. The mode parameter is unnamed because it has no effect on the output.
void QORMechUsefulTools::DumpMyObjectPointeur(QORBaseUnknown* object, const QORUnicodeString& title, int) {
  if (!title.IsEmpty()) Out() << "=> " << title.ConvertToChar();
  if (const auto feature = As<QORISpecObject>(object)) {
    Out() << " #" << NumberOf(object) << "  DN:" << feature->GetDisplayName().ConvertToChar();
  } else if (auto* kernel = object ? dynamic_cast<QORGeometry*>(object->Identity()) : nullptr) {
    // A face with tag 12 comes out as " F_12".
    Out() << " " << KernelKindText(kernel) << "_" << static_cast<unsigned long>(kernel->GetTag());
  } else {
    Out() << " Unknown (p)" << static_cast<const void*>(object);
  }
  // Asked of the object itself and not of the feature view, so the alias can follow any of the
  // three forms above.
  WriteAlias(object, "  Alias:");
  Out() << '\n';
}

void QORMechUsefulTools::DumpMyObjectHandler(const QORBaseUnknown_var& object, const QORUnicodeString& title,
                                             int mode) {
  DumpMyObjectPointeur(object.Get(), title, mode);
}

void QORMechUsefulTools::DumpMyList(const QORListValQORBaseUnknown_var& list, const QORUnicodeString& title, int mode) {
  DumpElements(list, title, mode);
}

void QORMechUsefulTools::DumpMyList(const QORListValQORISpecObject_var& list, const QORUnicodeString& title, int mode) {
  DumpElements(list, title, mode);
}

void QORMechUsefulTools::DumpMyList(const QORListValQORIZviMechanicalFeature_var& list, const QORUnicodeString& title,
                                    int mode) {
  QORListValQORISpecObject_var features;
  // Converting first lets these features go through the same element dump as the other lists. On
  // failure no element is printed, and the only trace is a message with the size of the original
  // list, given when there is a title.
  if (FAILED(QORZvrZNDConversionsServices::ConvertListForZND(list, features, 0))) {
    if (!title.IsEmpty())
      Out() << "DumpMyList: " << list.Size() << " (bizarrement non convertibles en SpecObjects) " << '\n';
    return;
  }
  DumpElements(features, title, mode);
}

// Finds a container from the helper object, gets its naming context, looks the number up there and
// prints the feature with its reference count. Each early return prints its reason and leaves
// *found untouched, so a caller should set it beforehand to recognise a failed search.
void QORMechUsefulTools::WhatAboutThisFeature(const QORBaseUnknown_var& helpForFind, unsigned int featureNumber,
                                              const QORUnicodeString& title, QORBaseUnknown_var* found,
                                              int releaseOnly) {
  Out() << '\n';
  if (!title.IsEmpty())
    Out() << "---------------->WhatAboutThisFeature: iTheDiezele= " << featureNumber << "  " << title.ConvertToChar()
          << '\n';
  if (!helpForFind) {
    Out() << "---------------->QORMechUsefulTools::WhatAboutThisFeatures ==> ihHelpForFind invalide" << '\n';
    Out() << '\n';
    return;
  }
  // The container to search, and how it was found.
  int mode = 0;
  QORIContainer_var container;
  // The order decides: a helper that is both a part container and a plain container is searched
  // through its GetSpecContainer result, as mode 1.
  if (const auto partContainer = As<QORIPrtContainer>(helpForFind)) {
    mode = 1;
    container = partContainer->GetSpecContainer();
  } else if (const auto plain = As<QORIContainer>(helpForFind)) {
    mode = 2;
    container = plain;
  } else if (const auto other = As<QORISpecObject>(helpForFind)) {
    mode = 3;
    container = QORMfBRepServices::GetSpecContainer(helpForFind);
    Out() << "--------------------------->WhatAboutThisFeatures ==> imodefound=" << mode << "  hOtherFeature #"
          << NumberOf(helpForFind.Get());
    WriteNames(other);
    Out() << '\n';
  }
  const auto context = As<QORINamingContext>(container);
  if (!context) {
    Out() << kLead << "imodefound=" << mode << "  hNamingContext not found" << '\n';
    Out() << '\n';
    return;
  }
  const QORBaseUnknown_var feature = QORMfBRepServices::FindFeature(featureNumber, context, 0, 0);
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) {
    Out() << kLead << "imodefound=" << mode
          << "  ihTheFeature not found (diezele valide ? meme container que ihHelpForFind?)" << '\n';
    Out() << '\n';
    return;
  }
  if (found) *found = feature;
  // Stays as the printed count when GetImpl gives no implementation; the low-count warning is
  // inside the block, so it is not raised for this value.
  int count = -4807;
  if (const QORBaseUnknown* implementation = feature->GetImpl(1)) {
    // The count a reference taken and given back leaves. Release only shows the count after a release without
    // dropping the reference: this look holds none of its own, and one dropped for it would be given back again
    // by its holder to an object already freed.
    count = implementation->GetReferenceCount();
    if (releaseOnly) {
      Out() << kLead << "attention, release only!" << '\n';
      --count;
    }
    // Tests the count after the releaseOnly adjustment: a count of 2 passes quietly in a normal
    // call, but becomes 1 with releaseOnly and triggers the line.
    if (count < 2) Out() << kLead << "ayayayayayayayayay!" << '\n';
  }
  Out() << kLead << "imodefound=" << mode << "  hTheFeature  mcref: " << count << "  #" << NumberOf(feature.Get());
  WriteNames(spec);
  Out() << '\n';
  Out() << '\n';
}

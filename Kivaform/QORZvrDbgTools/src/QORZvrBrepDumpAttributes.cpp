// The attribute dumps: the attributes of a feature sorted by quality, one attribute with the chain of links
// it follows and its value, values by kind, lists five to a line, octet sequences, algorithm configurations,
// external object names and symbolic links.

#include <optional>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrTechno.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

/// The name under which the symbolic links of shape connectors are stored.
constexpr const char* kShapeConnector = "_ShapeConnector";

// Wraps a raw key in the handle type that the access calls of this code take, so that functions
// receiving a plain pointer can make those calls.
QORISpecAttrKey_var Key(QORISpecAttrKey* key) { return QORISpecAttrKey_var(key); }

// Tells by the attribute's name, not by its kind: such an attribute holds octets like others, and
// the name alone sends it to the configuration dump.
bool IsAlgorithmConfiguration(QORISpecAttrKey* key) { return key->GetName() == MaAlgorithmConfiguration; }

/// The label that a value of this kind is written with, and the one of a list of them (null: none).
struct KindLabel {
  int kind;
  // "[List" in the table lacks its closing bracket on purpose: DumpAttrValues or WriteList adds
  // the element label and "] ", so a list of doubles starts with "[ListDbl] ".
  const char* value;
  // A null here keeps DumpAttrValues from walking the list through WriteList; lists of octets,
  // errors and lists are handled there before this label is looked up.
  const char* list;
};
// The rows are searched by kind, so their order carries no meaning, but a second row for the same
// kind would never be reached.
constexpr KindLabel kKindLabels[] = {
    {QORAttr::Double, "[Dbl] ", "Dbl"},  {QORAttr::Boolean, "[Int] ", nullptr},    {QORAttr::Octets, "[Oct] ", nullptr},
    {QORAttr::String, "[Str] ", "Str"},  {QORAttr::Specobject, "[Spec] ", "Spec"}, {QORAttr::External, "[Ext] ", "Ext"},
    {QORAttr::List, "[List", nullptr},   {QORAttr::Component, "[Cmp]", "Cmp"},     {QORAttr::Error, "[Err] ", nullptr},
    {QORAttr::Integer, "[Int] ", "Int"}, {QORAttr::Techno, "[Techno] ", "Techno"},
};

/// The label of an attribute kind; null for a kind without one.
const KindLabel* KindLabelOf(int kind) {
  // The pointer returned leads into the constant table, so it stays valid for the whole run and
  // must not be freed.
  for (const KindLabel& label : kKindLabels)
    if (label.kind == kind) return &label;
  return nullptr;
}

/// The attribute object behind a key, for keys of another feature matched by name.
bool SameAttribute(const QORISpecAttribute_var& attribute, QORISpecAttrKey* key) {
  // Equality is that of Identity(), not of the name or the pointer. An empty attribute matches no
  // key, so callers test for a missing link separately.
  return attribute && attribute.Get()->Identity() == key->Identity();
}

/// The middle of a technological value, between "!Geometry:" and the next "!", decoded two letters a byte.
std::vector<std::uint8_t> DecodeTechnoBytes(const std::wstring& middle) {
  std::vector<std::uint8_t> bytes;
  // Each letter holds half a byte, high half first, with A as 0 and P as 15: "CK" gives 2 * 16 +
  // 10 = 42. The bound at + 1 drops a lone last letter instead of reading past the end.
  for (size_t at = 0; at + 1 < middle.size(); at += 2)
    bytes.push_back(static_cast<std::uint8_t>((middle[at] - L'A') * 16 + (middle[at + 1] - L'A')));
  return bytes;
}

/// The text of a technological value, with the number of the geometry it names in place of its code.
QORUnicodeString TechnoText(const QORUnicodeString& value) {
  const std::wstring& text = value.Str();
  // Every early return below hands back the value unchanged, so a text that does not have the
  // expected form is still written as it is stored.
  const size_t found = text.find(L"!Geometry:");
  if (found == std::wstring::npos) return value;
  // The searched mark has ten characters, so its colon stands nine after the start; the search for
  // the closing "!" begins behind it and cannot find the opening one.
  const size_t colon = found + 9;
  const size_t bang = text.find(L'!', colon + 1);
  if (bang == std::wstring::npos) return value;
  const std::wstring middle = text.substr(colon + 1, bang - colon - 1);
  if (middle.empty()) return value;
  const std::vector<std::uint8_t> bytes = DecodeTechnoBytes(middle);
  // More than five bytes is no form known here and leaves the text as it is. Five bytes or fewer
  // are replaced, with an empty number, "[#]", unless they pass the next test.
  if (bytes.size() > 5) return value;
  std::string number;
  // The number takes a leading byte 9 and four more. "AJCKAAAAAA" decodes to 9, 42, 0, 0, 0, so
  // the word is 42 and the text becomes "!Geometry:[#42]!" followed by the rest.
  if (bytes.size() == 5 && bytes[0] == 9) {
    // The number is stored in the byte order of the files that carry it: little-endian.
    const std::uint32_t word = static_cast<std::uint32_t>(bytes[1]) | static_cast<std::uint32_t>(bytes[2]) << 8 |
                               static_cast<std::uint32_t>(bytes[3]) << 16 | static_cast<std::uint32_t>(bytes[4]) << 24;
    // The word is written as a signed number, so one with its top bit set appears negative.
    number = QORZvrDump::Format("%d", static_cast<int>(word));
  }
  // The first piece keeps the colon and the last one starts at the closing "!", so just the code
  // between them is exchanged.
  return QORUnicodeString(text.substr(0, colon + 1)) + QORUnicodeString("[#") + QORZvrDump::Text(number) +
         QORUnicodeString("]") + QORUnicodeString(text.substr(bang));
}

// Writes the value at the index, 0 for a single value or a position from 1 in a list. A feature
// without the technological interface and a failed read get different marks, so the two can be
// told apart in the trace.
void WriteTechno(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index) {
  const QORHandle<QORISpecAttrTechno> techno = As<QORISpecAttrTechno>(access);
  if (!techno) {
    Out() << " *** Error ***";
    return;
  }
  QORUnicodeString value;
  if (techno->GetTechnoValue(Key(key), index, value) != S_OK) {
    Out() << " *** KO ***";
    return;
  }
  Out() << TechnoText(value);
}

// Builds the error handler shared by the attribute dumps that run under Guard; it passes the error
// on to DumpERR, so its content reaches the trace.
auto ReportAttr() {
  return [](QORError* error) { QORZvrBrepDump::DumpERR("DumpAttr", error); };
}

// Builds a handler that ignores the error and writes a fixed line. The lambda keeps the pointer,
// not a copy of the text, so the argument must outlive it; the callers pass literals.
auto ReportLine(const char* line) {
  return [line](QORError*) { Out() << comError << line << endl; };
}

/// The attributes of a feature, sorted as DumpFeatureAttributes lists them.
struct SortedAttributes {
  QORListValQORISpecAttribute_var in, out, neutral, notValued;
};

SortedAttributes SortByQuality(const QORISpecObject_var& feature) {
  SortedAttributes sorted;
  for (const QORISpecAttribute_var& attribute : feature->ListAttributes()) {
    // Valuation is tested before quality, so an attribute without a value goes to notValued
    // whatever its quality and never appears in the other three lists.
    if (!attribute->IsValuated()) {
      sorted.notValued.Append(attribute);
      continue;
    }
    switch (attribute->GetQuality()) {
      case QORAttr::In:
        sorted.in.Append(attribute);
        break;
      case QORAttr::Out:
        sorted.out.Append(attribute);
        break;
      case QORAttr::Neutral:
        sorted.neutral.Append(attribute);
        break;
      // A valuated attribute of another quality is left out of the listing altogether.
      default:
        break;
    }
  }
  return sorted;
}

void WriteSection(const char* header, const QORListValQORISpecAttribute_var& attributes) {
  // An empty list writes no header either, so a missing section means that there was nothing to
  // show.
  if (attributes.Size() == 0) return;
  Out() << comment << header << endl;
  for (const QORISpecAttribute_var& attribute : attributes) QORZvrBrepDump::DumpAttr(attribute);
}

void WriteNotValued(const QORListValQORISpecAttribute_var& attributes) {
  if (attributes.Size() == 0) return;
  Out() << comment << "--- Attributs NOT VALUED -----------------------------" << endl;
  // Indexed directly by the quality, so the order of the texts must follow the numeric values: 0
  // neutral, 1 in, 2 out.
  static constexpr const char* kQualityHeads[] = {"NEUTRAL   ", "IN   ", "OUT   "};
  for (const QORISpecAttribute_var& attribute : attributes) {
    const int quality = attribute->GetQuality();
    // Keeps the index inside the three texts; an attribute with a quality outside 0 to 2 is passed
    // over.
    if (quality < 0 || quality > 2) continue;
    Out() << comment << kQualityHeads[quality] << attribute->GetName().c_str() << endl;
  }
}

/// The IN/OUT section of a feature that answers the in/out access; fills the lists of its plugs.
void WriteInOut(const QORISpecObject_var& feature, int mode, QORListValQORISpecAttribute_var& ins,
                QORListValQORISpecAttribute_var& outs) {
  const QORHandle<QORIShapeInOutAccess> plugs = As<QORIShapeInOutAccess>(feature);
  // For a feature without the in/out access both lists stay empty, so WriteLinksToShapes then
  // excludes nothing.
  if (!plugs) return;
  Out() << comment << "--- Attributs IN_OUT -----------------------------" << endl;
  // Remembers whether a plug feature was written, so that the closing line break comes once for
  // both and not at all when there is neither.
  bool written = false;
  QORISpecObject_var input, output;
  plugs->GetFeatureInOnCurrentContext(input);
  plugs->GetFeatureOutOnCurrentContext(output);
  if (input) {
    Out() << comment << "Feat IN : ";
    QORZvrBrepDump::DumpFTR(input, 0);
    written = true;
  }
  if (output) {
    Out() << comment << "Feat OUT : ";
    QORZvrBrepDump::DumpFTR(output, 0);
    written = true;
  }
  if (written) Out() << endl;
  // The plug attributes are read and dumped in mode 1 alone. In other modes the lists come back
  // empty, and the caller lists the attributes by quality instead.
  if (mode != 1) return;
  plugs->GetAttributesInOnCurrentContext(ins);
  plugs->GetAttributesOutOnCurrentContext(outs);
  if (ins.Size() > 0) {
    Out() << comment << "Attributs IN :" << endl;
    for (const QORISpecAttribute_var& attribute : ins) QORZvrBrepDump::DumpAttr(attribute);
  }
  if (outs.Size() > 0) {
    Out() << comment << "Attributs OUT :" << endl;
    for (const QORISpecAttribute_var& attribute : outs) QORZvrBrepDump::DumpAttr(attribute);
  }
}

/// The IN or OUT links to shape-feature bodies that are no plug of the feature.
void WriteLinksToShapes(const QORISpecObject_var& feature, const QORListValQORISpecAttribute_var& ins,
                        const QORListValQORISpecAttribute_var& outs) {
  // The header is held back until the first attribute passes all the filters, so no header stands
  // over an empty section.
  bool first = true;
  for (const QORISpecAttribute_var& attribute : feature->ListAttributes()) {
    const int quality = attribute->GetQuality();
    const int kind = attribute->GetType();
    if (!attribute->IsValuated() || (quality != QORAttr::In && quality != QORAttr::Out)) continue;
    if (kind != QORAttr::Specobject && kind != QORAttr::Component) continue;
    // Keeps the links whose target answers the shape-feature body interface; links to other
    // features are not shown in this mode.
    if (!As<QORIShapeFeatureBody>(attribute->GetObject())) continue;
    // Plug attributes were already dumped by WriteInOut, so this keeps them from appearing twice.
    if (Holds(ins, attribute) || Holds(outs, attribute)) continue;
    if (first)
      Out() << comment
            << "--- Other Attributs (sp_in or sp_out linked to ShapeFeature) ---------------------------------" << endl;
    first = false;
    QORZvrBrepDump::DumpAttr(attribute);
  }
}

// Mode 1 shows the plugs and the remaining links to shapes; any other mode shows the plug
// features, then all sections by quality.
void WriteFeatureAttributes(const QORISpecObject_var& feature, int mode) {
  QORListValQORISpecAttribute_var ins, outs;
  // Must run before WriteLinksToShapes, which needs the two lists filled here to know what has
  // already been written.
  WriteInOut(feature, mode, ins, outs);
  if (mode == 1) {
    WriteLinksToShapes(feature, ins, outs);
    return;
  }
  const SortedAttributes sorted = SortByQuality(feature);
  WriteSection("--- Attributs IN -----------------------------", sorted.in);
  WriteSection("--- Attributs OUT -----------------------------", sorted.out);
  WriteSection("--- Attributs NEUTRAL -----------------------------", sorted.neutral);
  WriteNotValued(sorted.notValued);
}

// The stored octets decode into two sequences: the first is written as plain text, the second is
// put into words with the help of the naming context of the feature.
void WriteSymbolicLink(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index) {
  const _SEQUENCE_octet octets = access->GetOctets(Key(key), index);
  if (octets.empty()) {
    Out() << "### Empty ###";
    return;
  }
  _SEQUENCE_octet first, second;
  // Octets that cannot be decoded end the dump without a message, before the heading is written.
  if (!QORMfSymbolicLinkServices::DecodeAllIdentifier(octets, first, second)) return;
  Out() << endl << " ---- Symbolic Link Sequence Octets ---------- " << endl << "<";
  if (!first.empty())
    Out() << SequenceToUnicode(first);
  else
    Out() << "### Empty ###";
  Out() << ">";
  const QORISpecObject_var feature = As<QORISpecObject>(access);
  // The context is needed for the second sequence alone, so when it is missing the first one has
  // already been written.
  const QORINamingContext_var context = NamingContextOf(feature);
  if (!context) {
    Out() << "*** InternalError ***";
    return;
  }
  QORUnicodeString text;
  QORZvrBrepDump::DumpSequenceZVSymbolicLink(second, context, text);
  Out() << "<" << text << ">";
}

// The length of the octets decides their meaning: none is empty, one is a state mark, two or more
// are a stored configuration that is rebuilt and dumped.
void WriteAlgoConfig(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access) {
  if (!access || !key) {
    Out() << " *** Error *** ";
    return;
  }
  // DumpAttrValueSequence has already tested the name, but DumpAttrValueSequenceAlgoConfig leads
  // here without that test, so it is repeated.
  if (!IsAlgorithmConfiguration(key)) {
    Out() << "*** ERROR Attribut AlgoConfig ***" << endl;
    return;
  }
  const QORISpecAttrKey_var handle = Key(key);
  // Tested before reading, so that an attribute without a value is reported differently from one
  // whose sequence is empty.
  if (!access->TestAttributeValue(handle, 0)) {
    Out() << " *** Null Pointer sequence *** ";
    return;
  }
  const QOROctets octets = access->GetOctets(handle, 0);
  if (octets.size() == 1) {
    const char mark = static_cast<char>(octets[0]);
    Out() << comment << " ->" << mark << "<- ";
    // 'O' and 'N' are the two marks accepted; any other single octet is reported as an error.
    if (mark == 'O')
      Out() << " [Open]  marquage config ouverte  (Sick feature HYX non builde)" << endl;
    else if (mark == 'N')
      Out() << " [NotAuthorized]  marquage Config non utilisable (pas d appel a CreateRepository) " << endl;
    else
      Out() << comError << "*** ERROR *** marquage Config invalide " << endl;
  } else if (octets.size() >= 2) {
    // A damaged stream throws: the guard of the caller reports it.
    const QORSoftwareConfiguration_var configuration =
        QORMake<QORSoftwareConfiguration>(octets.data(), static_cast<long>(octets.size()), 0);
    if (configuration)
      QORZvrBrepDump::DumpConfig(configuration.Get(), 0);
    else
      Out() << " *** Null Pointer AlgoConfig ***";
  } else {
    Out() << "### Empty ###";
  }
}

}  // namespace

/// The forms that reach the private value dumps of the class.
struct QORZvrBrepDump::AttributeDumps {
  // Writes the bare value; the label is the task of DumpAttrValue. The kind is passed in because
  // for a list position it is the kind of the elements, while the key itself has the kind List.
  static void WriteValueOfKind(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index, int kind,
                               int noLabel) {
    const QORISpecAttrKey_var handle = Key(key);
    switch (kind) {
      case QORAttr::Specobject:
      case QORAttr::Component:
        if (const QORISpecObject_var feature = access->GetSpecObject(handle, index))
          QORZvrBrepDump::DumpFTR(feature, 0);
        else
          Out() << "*** NULL Pointer ***";
        break;
      case QORAttr::Integer:
        Out() << static_cast<long>(access->GetInteger(handle, index));  // the trace writes a long's low 32 bits
        break;
      case QORAttr::Boolean:
        Out() << (access->GetBoolean(handle, index) ? " TRUE  " : " FALSE ");
        break;
      case QORAttr::Double:
        Out() << access->GetDouble(handle, index);
        break;
      case QORAttr::String:
        Out() << access->GetString(handle, index);
        break;
      case QORAttr::Octets:
        // Tells whether a value is present, without writing its octets.
        Out() << (access->TestAttributeValue(handle, index) ? "not yet implemented" : "*** NULL Pointer ***");
        break;
      case QORAttr::Error:
        if (const QORError_var error = access->GetError(handle, 0))
          QORZvrBrepDump::DumpERR(error.Get());
        else
          Out() << "*** NULL Pointer ***";
        break;
      case QORAttr::External:
        if (const QORBaseUnknown_var object = access->GetExternalObject(handle, index))
          QORZvrBrepDump::DumpOBJ(object, 0);
        else
          Out() << "<UNRESOLVE>";
        // Runs whether or not the object was found, so an unresolved link still shows the name
        // stored for it.
        DumpAttrValueExternalObjectName(key, access, index, noLabel);
        break;
      case QORAttr::List:
        // Passes noLabel as 1 because the label in front of the list already names the kind of its
        // elements. This leads back into DumpAttrValue for each position, and DumpAttrValues
        // refuses lists of lists, so the recursion ends after one level.
        DumpAttrValues(key, access, 1);
        break;
      case QORAttr::Techno:
        WriteTechno(key, access, index);
        break;
      default:
        break;
    }
  }

  /// The link part of an attribute's line: its first link, and its final link when that is another.
  static void WriteLinks(QORISpecAttrKey* key, const QORISpecAttribute_var& linked,
                         const QORISpecAttribute_var& final) {
    Out() << " -link-> " << linked->GetName().c_str();
    const QORISpecObject_var linkedOwner = linked->GetOwner();
    // A link whose owner cannot be reached ends the line here, before the final link is looked at.
    if (!linkedOwner) {
      Out() << " [*** Unknown Obj ***]";
      return;
    }
    Out() << " [";
    QORZvrBrepDump::DumpFTR(linkedOwner, 0);
    Out() << "]";
    // Goes on just when the chain ends in a third attribute. With a single link, or a chain that
    // leads back to the key, neither a second name nor a value is written.
    if (!final || final == linked || SameAttribute(final, key)) return;
    Out() << " ---> " << final->GetName().c_str();
    const QORISpecObject_var finalOwner = final->GetOwner();
    if (!finalOwner) {
      Out() << " [*** Unknown FinalObj ***]";
      return;
    }
    Out() << " [";
    QORZvrBrepDump::DumpFTR(finalOwner, 0);
    Out() << "]";
    const QORISpecAttrAccess_var finalAccess = As<QORISpecAttrAccess>(finalOwner);
    // Tested against the owner of the final attribute, since the key and access of the starting
    // feature say nothing about the state at the end of the chain.
    if (!AttrIsUpToDate(final.Get(), finalAccess)) Out() << "<NotUpdated>";
    DumpAttrValue(final.Get(), finalAccess, 0, 0);
  }

  // Writes one line: name, owner, then either the value or the links. The access and the key are
  // checked first because everything after that uses both.
  static void WriteAttribute(QORISpecAttrKey* key, const QORISpecObject_var& feature) {
    const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature);
    if (!access) {
      Out() << " *** WARNING *** QORISpecAttrAccess_var Obj NULL " << endl;
      return;
    }
    if (!key) {
      Out() << " *** WARNING *** QORISpecAttrKey Key NULL " << endl;
      return;
    }
    Out() << " " << key->GetName().c_str() << " [ of ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    Out() << "]";
    const QORISpecAttrKey_var handle = Key(key);
    if (!access->TestAttributeValue(handle, 0)) {
      Out() << comment << "*** Not Valuated ***";
    } else {
      const QORISpecAttribute_var linked = access->GetLinkedAttribute(handle, 0);
      const QORISpecAttribute_var final = access->GetFinalAttribute(handle, 0);
      // This mark concerns the attribute itself; WriteLinks sets a separate one for the final
      // attribute.
      if (!AttrIsUpToDate(key, access)) Out() << "<NotUpdated>";
      // An attribute reported as its own link counts as not linked, so its value is written
      // directly.
      if (!linked || SameAttribute(linked, key))
        DumpAttrValue(key, access, 0, 0);
      else
        WriteLinks(key, linked, final);
    }
    Out() << endl;
  }

  static void WriteList(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, const QORUnicodeString& label,
                        int noLabel) {
    // Closes the "[List" label begun by DumpAttrValue and opens the bracket around the elements,
    // which every way out of this method closes again.
    Out() << label << "] " << endl << "[";
    const int count = access->GetListSize(Key(key));
    if (count < 1) {
      Out() << "]";
      return;
    }
    int separators = 0;
    // Positions start at 1 because index 0 stands for the whole attribute; DumpAttrValue uses this
    // to choose between the two kinds.
    for (int position = 1; position <= count; ++position) {
      if (position > 1) {
        // After four commas the next separator is a line break, which gives five elements to a
        // line. Of seven elements, 1 to 5 stand on the first line, and 6 and 7 on the second.
        if (separators == 4) {
          Out() << endl;
          separators = 0;
        } else {
          Out() << " , ";
          ++separators;
        }
      }
      Out() << "{";
      DumpAttrValue(key, access, position, noLabel);
      Out() << "}";
    }
    Out() << "]";
  }
};

void QORZvrBrepDump::DumpFeatureAttributes(const QORISpecObject_var& feature, int mode) {
  // Mode 0 puts a line for the feature itself in front; this happens outside the Guard below, so
  // its handler does not cover that line.
  if (mode == 0) {
    DumpFTR0(feature);
    Out() << endl;
  }
  QORZvrDump::Guard([&] { WriteFeatureAttributes(feature, mode); },
                    [](QORError*) { Out() << leave << comError << " Dump Attribut  (Catchee)" << endl
                                          << endl; });
}

// Finds the key again through the owner and the attribute's name, then continues with the overload
// for keys. When the owner yields no key for the name, nothing is written.
void QORZvrBrepDump::DumpAttr(const QORISpecAttribute_var& attribute) {
  QORZvrDump::Guard(
      [&] {
        if (!attribute) {
          Out() << " *** Null Pointer *** " << endl;
          return;
        }
        const QORISpecObject_var owner = attribute->GetOwner();
        if (const QORISpecAttrKey_var key = AttributeKeyOf(owner, attribute->GetName().c_str()))
          DumpAttr(key.Get(), owner);
      },
      ReportAttr());
}

void QORZvrBrepDump::DumpAttr(QORISpecAttrKey* key, const QORISpecObject_var& feature) {
  QORZvrDump::Guard([&] { AttributeDumps::WriteAttribute(key, feature); }, ReportAttr());
}

// Answers 1 just for a confirmed state: a missing key, access, feature, name or attribute gives 0,
// so the callers then write "<NotUpdated>".
unsigned char QORZvrBrepDump::AttrIsUpToDate(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access) {
  if (!key || !access) return 0;
  const QORISpecObject_var feature = As<QORISpecObject>(access);
  if (!feature) return 0;
  const QORString name = key->GetName();
  if (name.IsEmpty()) return 0;
  // The attribute is looked up again by name in the feature behind the access, so the key and
  // access passed in must belong together.
  const QORISpecAttribute_var attribute = feature->GetAttribute(name.c_str());
  if (!attribute) return 0;
  return attribute->IsUpToDate(QORBaseUnknown_var()) ? 1 : 0;
}

void QORZvrBrepDump::DumpAttrValue(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index, int noLabel) {
  QORZvrDump::Guard(
      [&] {
        if (!access || !key) {
          Out() << "*** INTERNAL ERROR ***";
          return;
        }
        // With an index above 0 the kind comes from the list, since the key's own type describes
        // the attribute as a whole and would start the list dump again for each element.
        const int kind = index > 0 ? access->GetListType(Key(key)) : key->GetType();
        if (noLabel == 0) {
          Out() << " -value-> : ";
          // A kind missing from the table still gets the arrow, but no label.
          if (const KindLabel* label = KindLabelOf(kind)) Out() << label->value;
        }
        AttributeDumps::WriteValueOfKind(key, access, index, kind, noLabel);
      },
      ReportAttr());
}

void QORZvrBrepDump::DumpAttrValues(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int noLabel) {
  QORZvrDump::Guard(
      [&] {
        if (!access || !key) return;
        const QORISpecAttrKey_var handle = Key(key);
        const int kind = access->GetListType(handle);
        // Tested before the kind is used, so an empty list of any kind gets this one message.
        if (access->GetListSize(handle) == 0) {
          Out() << "[*** Empty List ***]";
          return;
        }
        switch (kind) {
          case QORAttr::Octets:
            Out() << "Oct] ";
            // Octets are not walked position by position: the sequence is read at index 0 and
            // written as one value.
            DumpAttrValueSequence(key, access);
            return;
          case QORAttr::Error:
            Out() << "***Error*** Dump ErrorList ";
            return;
          case QORAttr::List:
            Out() << "***Error*** Dump ListList ";
            return;
          default:
            break;
        }
        // A kind without a list label writes nothing more, so a new kind that should be listed
        // needs a text in the table.
        if (const KindLabel* label = KindLabelOf(kind); label && label->list)
          DumpAttrValues0(key, access, QORUnicodeString(label->list), noLabel);
      },
      ReportAttr());
}

// Has no null check and no Guard of its own; DumpAttrValues provides both when it calls this.
void QORZvrBrepDump::DumpAttrValues0(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access,
                                     const QORUnicodeString& label, int noLabel) {
  AttributeDumps::WriteList(key, access, label, noLabel);
}

void QORZvrBrepDump::DumpAttrValueSequence(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access) {
  QORZvrDump::Guard(
      [&] {
        if (!access || !key) return;
        // Comes before the general dump, which would write the configuration as plain octets
        // instead of rebuilding it.
        if (IsAlgorithmConfiguration(key)) {
          DumpAttrValueSequenceAlgoConfig(key, access);
          return;
        }
        const QORISpecAttrKey_var handle = Key(key);
        if (!access->TestAttributeValue(handle, 0)) {
          Out() << " *** Null Pointer *** ";
          return;
        }
        DumpSequence(access->GetOctets(handle, 0));
      },
      ReportLine("DumpSequence "));
}

void QORZvrBrepDump::DumpAttrValueSequenceAlgoConfig(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access) {
  QORZvrDump::Guard([&] { WriteAlgoConfig(key, access); }, ReportLine("DumpAttrValueSequenceAlgoConfig "));
}

void QORZvrBrepDump::DumpAttrValueExternalObjectName(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access,
                                                     int index, int noLabel) {
  QORZvrDump::Guard(
      [&] {
        if (!key || !access) return;
        // Under this name the octets hold an encoded symbolic link, not a readable name, so they
        // need decoding before they can be written.
        if (key->GetName() == kShapeConnector) {
          DumpAttrValueSymbolicLink(key, access, index, noLabel);
          return;
        }
        const QOROctets octets = access->GetOctets(Key(key), index);
        if (!octets.empty())
          Out() << SequenceToUnicode(octets);
        else
          Out() << "### Empty ###";
      },
      ReportLine("DumpSequence "));
}

void QORZvrBrepDump::DumpAttrValueSymbolicLink(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index,
                                               int noLabel) {
  QORZvrDump::Guard(
      [&] {
        if (!key || !access) return;
        // Decoding errors that are thrown end in this method's own handler, so the dump of the
        // enclosing attribute can continue its line.
        WriteSymbolicLink(key, access, index);
      },
      ReportLine("DumpAttrValueSymbolicLink "));
}

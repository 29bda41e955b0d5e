// The dumps of the modeler's persistent names: selectors and labels, naming references flat and as an
// indented tree, node locations, topological journals before and after compaction, orientations and
// visualization paths.

#include <cstdlib>
#include <sstream>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIBindParameters.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

/// The naming library's switch that spares the building of naming references in dumps. Each dump that
/// tests it keeps its own reading.
bool SparesNamingReferences() { return QORBrpFLAGS::GN_DBG_ACHTUNG_GROSSE_LOCATION() != 0; }

/// Runs `body`; a host error is written under the dump's name and flushed, anything else passes on.
template <class Body>
void DumpingErrors(const char* name, Body&& body) {
  try {
    // The body writes to the trace as it goes, so a dump that fails half way leaves its first part
    // there, followed by the error text.
    body();
  } catch (const QORThrown& thrown) {
    QORZvrBrepDump::DumpERR(name, thrown.Get());
    thrown.Flush();
  }
}

/// Whether the features of the document behind a naming context may be reached.
bool Authorised(const QORINamingContext_var& context) {
  // A context that is not linkable gives a null document, and the decision is then left to the
  // authorisation service.
  const auto linkable = As<QORILinkableObject>(context);
  const QORBaseUnknown_var document = linkable ? QORBaseUnknown_var(linkable->GetDocument()) : QORBaseUnknown_var();
  return QORMfBRepServices::SpecContainerAuthorized(document);
}

// Describes the selector from its extended label alone, with no naming context, which is why the
// dumps fall back on it when a context is absent or may not be used. The selector must not be
// null.
QORUnicodeString OwnDescription(QORReportSelect* selector) {
  std::ostringstream stream;
  stream << selector->GetExtendedLabel().Str();
  QORUnicodeString text;
  QORZvrBrepDump::DumpOstrstream(stream, text);
  return text;
}

// A null reference, or one without a printable form, gives an empty string, so callers can append
// the result without testing it.
QORUnicodeString Printable(QORNamingReference* reference) {
  const auto printable = reference ? reference->PrintableName() : QORHandle<QORNamingPrintable>();
  return printable ? printable->GetPrintable() : QORUnicodeString();
}

/// The selector text in the context: its naming reference, or why there is none.
void AppendReference(QORReportSelect* selector, const QORINamingContext_var& context, QORUnicodeString& text) {
  // Read once, at the first call, and kept for the life of the process: changing the switch later
  // has no effect on this dump.
  static const bool spared = SparesNamingReferences();
  // The reference is computed in the specification container found from the context, not in the
  // context as passed, so a context without such a container is reported before anything is
  // computed.
  const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context));
  if (!specification) {
    text += "*** NULL namingContext Spec ***";
  } else if (spared) {
    text += "*** On shunte le calcul de la NamingReference ***";
    text += "*** NULL NamingReference ***";
  } else if (const auto reference = QORMfJNServices::GetNamingReference(selector, specification)) {
    text += Printable(reference.Get());
  } else {
    text += "*** NULL NamingReference ***";
  }
}

}  // namespace

// Appends one label to the text without clearing it and without a line end. Outside full mode the
// result reads "Label  : ->X<-", where X is the naming reference, the selector's own description
// or a message. In full mode the selector's type and software level come before the colon. A null
// selector ends the text early, with no arrows.
void QORZvrBrepDump::DumpSelector(QORReportSelect* selector, const QORINamingContext_var& context,
                                  QORUnicodeString& text, int mode) {
  text += "Label ";
  if (!selector) {
    text += "*** NullPointer ***";
    return;
  }
  // The level is padded to two places, so level 1 on a type T gives "(selector <T[ 1]> ) :".
  if (FullMode()) {
    text += "(selector <";
    text += selector->IsA();
    // The software level of a selector is always known here.
    text += QORUnicodeString(("[" + QORZvrDump::Format("%2i", selector->GetSoftConfig()) + "]").c_str());
    text += "> ) :";
  } else {
    text += " :";
  }
  text += " ->";
  // The order of these tests matters. In full mode, mode 9, the naming debug flag or a missing
  // context selects the selector's own description before any authorisation is asked for.
  // Otherwise an authorised context gives the naming reference. What remains has no usable
  // context: light mode says that no label is visible, and other modes show the own description.
  if (FullMode() && (mode == 9 || Debug(ZVRDebug_DumpGN) || !context)) {
    text += OwnDescription(selector);
  } else if (context && Authorised(context)) {
    AppendReference(selector, context, text);
  } else if (LightMode()) {
    text += "*** No visible label ***";
  } else {
    text += OwnDescription(selector);
  }
  text += "<-";
}

void QORZvrBrepDump::DumpSelector(QORReportSelect* selector, const QORINamingContext_var& context, int mode) {
  QORUnicodeString text;
  DumpSelector(selector, context, text, mode);
  Out() << text << endl;
}

// Finds the context by going from the scope to its graph, then to the graph's naming context, then
// to the specification container, and passes the last one on. A null selector, scope or container
// is reported, while a missing graph or naming context ends the dump silently.
void QORZvrBrepDump::DumpSelector(QORReportSelect* selector, QORBrpScope* scope, int mode) {
  if (!selector) {
    Out() << comment << comError << "Dump Selector (Selector : *** NullPointer ***)" << endl;
    return;
  }
  if (!scope) {
    Out() << comment << comError << "Dump Selector (scope : *** NullPointer ***)" << endl;
    return;
  }
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) return;
  // Authorisation is asked for on the graph before its naming context is fetched, so a refused
  // graph gives a single line and its context is left alone.
  if (!QORMfBRepServices::SpecContainerAuthorized(graph)) {
    Out() << comment << "BRep Mode" << endl;
    return;
  }
  const auto context = As<QORINamingContext>(graph->GetNamingContext());
  if (!context) return;
  const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context));
  if (!specification) {
    Out() << comment << comError << "Dump Selector (namingContext : *** NullPointer ***)" << endl;
    return;
  }
  DumpSelector(selector, specification, mode);
}

// Starts with one retry allowed, which the three-argument overload uses up.
void QORZvrBrepDump::DumpLabel(const QORBaseUnknown_var& object, int mode) { DumpLabel(object, mode, 1); }

// Finds a selector and a naming context for the object, then lets DumpSelector build the text. A
// connexity error makes it run a second time with naming debug switched on. The retry argument
// limits this: the second run gets 0 and cannot start a third.
void QORZvrBrepDump::DumpLabel(const QORBaseUnknown_var& object, int mode, int retry) {
  // Set inside the lambda and read after it, so the second run starts when the first one has
  // finished with its selector.
  bool again = false;
  DumpingErrors("DumpLabel ", [&] {
    // Two holders for two origins: this one keeps a selector lent by the object, which has to be
    // given back, while the variable below it keeps one resolved from a feature.
    QORZvrHandedSelector selector;
    QORReportSelect_var owned;
    QORIBRepAccess_var access;
    QORIMfBRepPriv_var brep;
    try {
      QORINamingContext_var context;
      // The interfaces are tried in a fixed order: BRep access, then BRep feature, then plain
      // feature. The first one answered decides where the selector and the context come from, even
      // if that selector turns out to be null.
      if (const auto accessPriv = As<QORIBRepAccessPriv>(object)) {
        access = As<QORIBRepAccess>(object);
        selector.Hold(*accessPriv, accessPriv->GetSelector());
        // Without authorisation the context stays null and the feature is not asked for its
        // container. DumpSelector then falls back on a text that needs no context.
        if (QORMfBRepServices::SpecContainerAuthorized(object)) {
          const auto feature = access ? access->GetFeature() : QORISpecObject_var();
          const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
          if (!container)
            Out() << comment << "*** WARNING *** "
                  << "BRepContainerP : ***NullPointer***" << endl;
          else
            context = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(container));
        }
      } else if ((brep = As<QORIMfBRepPriv>(object))) {
        selector.Hold(*brep, brep->GetSelector());
        context = NamingContextOf(As<QORISpecObject>(object));
      } else if (const auto feature = As<QORISpecObject>(object)) {
        owned = QORMfBRepResolve::GetSelector(feature);
        context = NamingContextOf(feature);
      }
      // The lent selector is preferred; the resolved one is used when nothing is held. If both are
      // null, a warning is written in place of the label.
      if (QORReportSelect* shown = selector ? selector.Get() : owned.Get()) {
        QORUnicodeString text;
        DumpSelector(shown, context, text, mode);
        Out() << text << endl;
      } else {
        Out() << comment << "*** WARNING *** "
              << " Selector : ***NullPointer***" << endl;
      }
    } catch (const QORThrown& thrown) {
      QORError* error = thrown.Get();
      // Of the errors handled here, this kind alone asks for a second run; an input error gets the
      // same heading but is final.
      if (dynamic_cast<QORReportConnexityError*>(error)) {
        DumpERR(" Analyse Selector failed (in GenericNaming soft)", error);
        again = true;
      } else if (dynamic_cast<QORReportInputError*>(error)) {
        DumpERR(" Analyse Selector failed (in GenericNaming soft)", error);
      } else {
        DumpERR("DumpLabel ", error);
      }
      thrown.Flush();
    }
    // Placed after the inner handler, so that a host error raised while finding or dumping the
    // selector still leads here and the lent selector goes back to its object.
    selector.GiveBack();
  });
  if (again && retry) {
    int on = 1, off = 0;
    // Debug output is switched on for the second run alone and switched off after it.
    QORReportGNAccess::ActiveDebugGN(on);
    DumpLabel(object, mode, 0);
    QORReportGNAccess::ActiveDebugGN(off);
  }
}

// Mode 0 writes the reference flat on one line with its address; other modes write it as an
// indented tree. Errors raised for a malformed tree are caught here and written under the dump's
// name.
void QORZvrBrepDump::DumpJN(const char* title, QORNamingReference* reference, int mode) {
  DumpingErrors("DumpJN", [&] {
    if (!reference) {
      Out() << comment << title << " : *** Null Pointer *** " << endl;
    } else if (mode == 0) {
      Out() << comment << title << " <" << static_cast<const void*>(reference) << "> : ->" << Printable(reference)
            << "<-" << endl;
    } else {
      Out() << comment << title << " :" << endl;
      DumpIndentedJN(reference, 0);
    }
  });
}

// Writes a labelled reference and then its arguments, calling itself for arguments that are
// labelled too. The reference must be a labelled one with a type atom and an argument list,
// possibly empty; anything else raises an error for the caller to handle.
void QORZvrBrepDump::DumpIndentedJN(QORNamingReference* reference, int indentation) {
  if (!reference) QORMfRaiseNull(L"NamingReference");
  auto* labelled = dynamic_cast<QORNamingEtiquette*>(reference);
  if (!labelled) QORMfRaiseInternal(L"Journaling String not a QORINamingReference");
  const QORHandle<QORNamingAtom> atom = labelled->GetType();
  if (!atom) QORMfRaiseNull(L"NamingAtom");
  const std::unique_ptr<QORListPtrQORNamingReference> children = labelled->GetArgument();
  if (!children) QORMfRaiseNull(L"ListNamingReference");

  const std::string label = Printable(atom.Get()).ConvertToChar();
  const int length = static_cast<int>(QORUnicodeString(label.c_str()).GetLengthInChar());
  // The padding has at least one space, even for indentation 0.
  const std::string pad(static_cast<size_t>(indentation < 1 ? 1 : indentation), ' ');
  char* end = nullptr;
  // A label counts as numeric when strtol can read an integer at its start, so "12" and "12a" both
  // do. The comma operator makes the call set the end pointer before it is compared.
  const bool numeric = !label.empty() && (std::strtol(label.c_str(), &end, 10), end != label.c_str());
  // A numeric label continues the current line, any other label starts a new one. The indentation
  // grows by what was written, to line up nested labels after the parenthesis: "12" adds 6 + 2 = 8
  // for " ; 12 ( ". At indentation 1, "Face" gives 1 + 5 + 4 = 10, the width of the padding, the
  // label and " : ( ".
  if (numeric) {
    Out() << " ; " << label.c_str() << " ( ";
    indentation += 6 + length;
  } else if (!label.empty()) {
    Out() << endl << pad.c_str() << label.c_str() << " : ( ";
    indentation += 5 + length;
  }
  const std::string childPad(static_cast<size_t>(indentation < 1 ? 1 : indentation), ' ');
  int atoms = 0;
  for (QORNamingReference* child : *children) {
    if (!child) QORMfRaiseNull(L"NamingReferenceI");
    // Labelled children are tested first and recurse with the enlarged indentation. They do not
    // advance the atom counter, so the separators run on across them.
    if (dynamic_cast<QORNamingEtiquette*>(child)) {
      DumpIndentedJN(child, indentation);
    } else if (dynamic_cast<QORNamingAtom*>(child)) {
      // The separator goes before the atom and depends on its place in a cycle of three: atoms a,
      // b and c give "a.b;c", and a fourth atom starts the cycle again with no separator.
      static const char* const separators[] = {"", ".", ";"};
      Out() << separators[atoms] << Printable(child);
      atoms = (atoms + 1) % 3;
    } else {
      Out() << childPad.c_str() << "else nimportlaouak" << endl;
      Out() << childPad.c_str() << Printable(child) << endl;
    }
  }
  // An empty label opened no parenthesis, so none is closed for it.
  if (length != 0) {
    Out() << " )";
    if (children->IsEmpty()) Out() << endl;
  }
}

// Gives back either a finished line or a reference still to be written as a tree, not both;
// DumpBrpLocation tells them apart by testing the reference. Mode 2 asks for the flat form. Mode
// 9, the naming debug flag, a null context or the sparing switch gives the raw label without
// computing a reference.
QORZvrDump::LocationDump QORZvrDump::DescribeLocation(const QORBrpLocation& location,
                                                      const QORINamingContext_var& context, int mode) {
  // Read at the first call of this method, separately from the reading kept by AppendReference, so
  // the two can differ if the switch changes in between.
  static const bool spared = SparesNamingReferences();
  if (mode == 9 || QORZvrBrepDump::Debug(ZVRDebug_DumpGN) || !context || spared)
    return {std::string(" ") + location.GetLabel().Write().c_str(), {}};
  // The location names its element as a label; the naming reference is that label's in the context.
  const QORReportSelect_var selector = QORReportSelect::FromLabel(location.GetLabel());
  const auto reference =
      selector ? QORMfJNServices::GetNamingReference(selector.Get(), context) : QORNamingReference_var();
  // Covers both a label that yields no selector and a selector that yields no reference.
  if (!reference) return {" ***NullPointer*** ", {}};
  if (mode == 2) return {" ->" + Printable(reference.Get()).ConvertToChar() + "<-", {}};
  return {{}, reference};
}

void QORZvrBrepDump::DumpBrpLocation(const QORBrpLocation* location, const QORINamingContext_var& context, int mode) {
  if (!location) return;
  const QORZvrDump::LocationDump dump = QORZvrDump::DescribeLocation(*location, context, mode);
  // The tree starts at indentation 1. Neither branch ends the line, and errors raised by the tree
  // dump are not caught here.
  if (dump.indented)
    DumpIndentedJN(dump.indented.Get(), 1);
  else
    Out() << dump.line.c_str();
}

void QORZvrBrepDump::DumpJournalTopo(QORRZLJournalList* journal) {
  if (!journal) {
    Out() << " Dump Journal Topo : *** Empty ***" << endl;
    return;
  }
  Out() << enter << "------------ Dump JournalTopo --------------------------" << endl;
  Out() << comment << "====> Before Tass <=========" << endl;
  std::ostringstream before;
  journal->Dump(before);
  Out() << before;
  try {
    // The compaction works on a duplicate, so the caller's journal is not the one compacted by the
    // dump.
    QORRZLJournalList compacted(nullptr);
    journal->Duplicate(&compacted, 0);
    compacted.Tass();
    Out() << comment << "====> After Tass <=========" << endl;
    std::ostringstream after;
    compacted.Dump(after);
    Out() << after;
  } catch (const QORThrown& thrown) {
    Out() << comError << " Tass KO" << endl;
    thrown.Flush();
  }
  // Written after the handler, so the section opened above is closed even when the compaction
  // fails.
  Out() << leave << "------------ DumpJournalTopo --------------------------" << endl;
}

// Objects without the orientation interface write nothing. Null bodies are passed to both calls,
// so no particular body is imposed by the dump.
void QORZvrBrepDump::DumpQORIOrientation(const QORBaseUnknown_var& object) {
  DumpingErrors("DumpQORIOrientation", [&] {
    const auto orientation = As<QORIOrientation>(object);
    if (!orientation) return;
    double point[3] = {0, 0, 0};
    orientation->GetFavoritePoint(point, QORBody_var());
    Out() << " Orientation : " << orientation->GetOrientation(QORBody_var()) << " Favorite Point : ";
    DumpPoint(QORMathPoint(point[0], point[1], point[2]));
  });
}

void QORZvrBrepDump::DumpPATH(const char* title, QORPathElement* path) {
  DumpingErrors("DumpPATH", [&] {
    Out() << comment << title << " : ";
    if (!path) {
      Out() << "*** NULL Pointer ***";
    } else {
      // Path positions run from 1 to the size inclusive. Two elements are written as "[A],[B]",
      // each with its alias inside the brackets if it has one; an empty path leaves the title
      // alone on its line.
      for (int position = 1; position <= path->GetSize(); ++position) {
        const QORBaseUnknown_var element = path->GetElement(position);
        if (position > 1) Out() << ",";
        Out() << "[";
        DumpOBJ(element, 0);
        if (const auto alias = As<QORIAlias>(element)) Out() << ", Alias: " << alias->GetAlias();
        Out() << "]";
      }
    }
    Out() << endl;
  });
}

// Borrows the selector from the access and resolves it if the scope and the feature are there too;
// otherwise nothing is written.
void QORZvrBrepDump::DumpResultOfSelectorResolution(const QORIBRepAccess_var& access) {
  const auto accessPriv = As<QORIBRepAccessPriv>(access);
  if (!accessPriv) return;
  QORZvrHandedSelector selector(*accessPriv, accessPriv->GetSelector());
  QORBrpScope* scope = access->GetScope();
  const QORISpecObject_var feature = access->GetFeature();
  if (selector && scope && feature) DumpResultOfSelectorResolution(selector, scope, NamingContextOf(feature));
  // The overload called above absorbs host errors, so a failed resolution still comes back here
  // and the selector is returned to the access.
  selector.GiveBack();
}

void QORZvrBrepDump::DumpResultOfSelectorResolution(QORReportSelect* selector, QORBrpScope* scope,
                                                    const QORINamingContext_var& context) {
  try {
    Out() << enter << " ------ Resolution GenericNaming du selector ---------------------" << endl;
    QORMfBRepResolve::DumpResultOfSelectorResolution(selector, scope, context);
    Out() << leave << " ------ Resolution GenericNaming du selector ---------------------" << endl;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

// Writes the support feature, the scope and the label of a symbolic link, stopping at the first
// step that gives nothing. The label has to be decoded before the scope can be looked up, because
// the mode and view it carries are arguments of that lookup.
void QORZvrBrepDump::DumpSymbolicLink(unsigned int featureNumber, QORIBindParameters* parameters,
                                      const QORBaseUnknown_var& object, const QORUnicodeString& label) {
  try {
    if (!object || featureNumber == 0) {
      Out() << comment << "Graph GN Not Found" << endl;
      return;
    }
    const auto access = As<QORIBRepAccess>(object);
    // For a BRep access the context is the container of its feature, and null if there is no
    // feature; any other object serves as the context itself.
    const auto accessFeature = access ? access->GetFeature() : QORISpecObject_var();
    const QORBaseUnknown_var context =
        access ? QORBaseUnknown_var(accessFeature ? accessFeature->GetFeatContainer() : QORIContainer_var()) : object;
    Out() << comment << "Feature Support #" << featureNumber;
    // Without parameters of its own, the link is bound as the default parameters bind it: in its own context.
    const auto defaults = QORMake<QORBindParameters>();
    QORBrpGraph* graph = QORMfSymbolicLinkServices::GetGraph(parameters ? parameters : defaults.Get(), context);
    if (!graph) {
      Out() << comment << "Feature Support : *** Null Pointer *** " << endl;
      return;
    }
    QORUnicodeString rest, type;
    std::uint32_t mode = 0;
    int view = 0, level = 0;
    double version = 0;
    // A result other than 0 means the label could not be decoded, and the values it should have
    // filled are not used.
    if (QOREtiquetteServices::DecodeMechanicalExtendedLabel(label, rest, type, mode, view, version, level) != 0) {
      Out() << comment << "Decode KO" << endl;
      return;
    }
    if (QORBrpScope* scope = QORMfBRepResolve::GetResolutionScope(featureNumber, graph, context, mode, view, 0))
      Out() << "  (scope : *" << scope->GetKey() << ")";
    else
      Out() << " (" << comError << " scope NULL)";
    Out() << endl;
    const auto namingContext = As<QORINamingContext>(context);
    // An authorised context gives the label as a naming reference. Otherwise, including when the
    // context is no naming context, a selector is built from the decoded label and described by
    // itself.
    if (namingContext && Authorised(namingContext)) {
      const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context));
      if (const auto reference = QORMfJNServices::GetNamingReference(rest, specification))
        DumpJN("Label : ", reference.Get(), 0);
    } else if (const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(rest)) {
      Out() << "Label *BRepMode* :  " << OwnDescription(selector.Get()) << endl;
    }
  } catch (const QORThrown& thrown) {
    DumpERR("Dump SymbolicLink", thrown.Get());
    Out() << endl;
    thrown.Flush();
  }
}

// Appends to the text in one of three forms. Number 12 with a label gives "[#12],[" followed by
// the label's dump and "]"; number 12 without one gives "[#12],[### Empty ###]"; number 0 gives
// "### Empty ###", whatever the label. On a host error the message goes to the trace, and the text
// keeps what was already appended.
void QORZvrBrepDump::DumpSequenceZVSymbolicLink(const _SEQUENCE_octet& identifier, const QORINamingContext_var& context,
                                                QORUnicodeString& text) {
  try {
    unsigned int number = 0;
    QORUnicodeString label;
    QORMfSymbolicLinkServices::DecodeIdentifier(identifier, number, label);
    if (number && !label.IsEmpty()) {
      text += QORUnicodeString(("[#" + std::to_string(number) + "],[").c_str());
      QORMfBRepResolve::DumpMechanicalExtendedLabel(label, context, text);
      text += "]";
    } else if (number) {
      text += QORUnicodeString(("[#" + std::to_string(number) + "],[### Empty ###]").c_str());
    } else {
      text += "### Empty ###";
    }
  } catch (const QORThrown& thrown) {
    Out() << comError << "DumpSequenceZVSymbolicLink" << endl;
    thrown.Flush();
  }
}

// Writes no line end, so the caller can continue the line.
void QORZvrBrepDump::DumpSequenceZVSymbolicLink(const _SEQUENCE_octet& identifier,
                                                const QORINamingContext_var& context) {
  QORUnicodeString text;
  DumpSequenceZVSymbolicLink(identifier, context, text);
  Out() << text;
}

namespace {

/// The cells, orientations and domains of a selector resolved in a scope, as the orientation services give
/// them; the resolution's nodes and cards are not kept.
void ResolveOrientations(QORReportSelect* selector, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                         QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) {
  QORListPtrQORBrpObject nodes;
  QORRawCollint cards;
  QORMfBRepResolve::Resolve(selector, scope, 1, cells, nodes, cards, orientations, domains);
}

}  // namespace

// Tries the object as a BRep access, a BRep feature, a geometry access and a plain body, in that
// order; the first match decides the result. The lists are not cleared here, so callers should
// pass them empty. The body can be set even when E_FAIL is returned, so the result has to be
// tested before the outputs are used.
HRESULT QORZvrBrepDump::DumpOrientationsTopoGN(const QORBaseUnknown_var& object, QORBody_var& body,
                                               QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                               QORListValQORBaseUnknown_var& domains) {
  try {
    if (const auto access = As<QORIBRepAccess>(object)) {
      // The dimension of the element itself; its domain may be of a higher one (the face of a solid).
      const int dimension = access->GetDimension();
      // Dimensions 1 and 2 are accepted; points (0) and volumes (3) are refused before any
      // selector is fetched.
      if (dimension != 1 && dimension != 2) return E_FAIL;
      const auto accessPriv = As<QORIBRepAccessPriv>(object);
      if (!accessPriv) QORMfRaiseNull(L"SelectionObjectPriv");
      QORBrpScope* scope = access->GetScope();
      body = AssociatedBodyOf(scope);
      const QORZvrHandedSelector selector(*accessPriv, accessPriv->GetSelector());
      if (!selector) return E_FAIL;
      ResolveOrientations(selector, scope, cells, orientations, domains);
      return S_OK;
    }
    if (const auto brep = As<QORIMfBRep>(object)) {
      // Starting at -1 means that a dimension left unset by the call is refused by the test below.
      int dimension = -1, category = 0;
      brep->GetBrepFtrDimension(dimension, category);
      if (dimension != 1 && dimension != 2) return E_FAIL;
      const auto brepPriv = As<QORIMfBRepPriv>(object);
      QORBrpScope* scope = QORMfGNServices::GetScope(brep->GetSupport(), nullptr, 0);
      body = AssociatedBodyOf(scope);
      QORZvrHandedSelector selector;
      if (brepPriv) selector.Hold(*brepPriv, brepPriv->GetSelector());
      // Tested after the selector is held, so this exit has to give it back as well. An object
      // without the private interface also ends here, with nothing held.
      if (!selector || !scope) {
        selector.GiveBack();
        return E_FAIL;
      }
      HRESULT result = S_OK;
      // Caught here and not by the outer handler, so that the selector is given back before
      // returning. Unlike the outer handler, this one leaves the body as it was set.
      try {
        ResolveOrientations(selector, scope, cells, orientations, domains);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
        result = E_FAIL;
      }
      selector.GiveBack();
      return result;
    }
    if (const auto geometry = As<QORIMfGeometryAccess>(object)) {
      // This branch fills the cells and the body alone: orientations and domains stay as the
      // caller passed them, and an empty cell list still gives S_OK.
      geometry->GetCells(cells);
      body = AssociatedBodyOf(QORMfBRepUtils::GetScopeResultOut(object, 0));
      return S_OK;
    }
    if (auto* asBody = dynamic_cast<QORBody*>(object.Get())) {
      body = QORBody_var(asBody);
      // A plain body is represented by its cells of dimension 2, its faces. A body without faces,
      // such as a wire, gives E_FAIL, and orientations and domains are left untouched.
      const QORListPtrQORCell faces = asBody->GetAllCells(2);
      if (faces.IsEmpty()) return E_FAIL;
      for (QORCell* face : faces) cells.Append(QORBaseUnknown_var(face));
      return S_OK;
    }
    return E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // Drops a body that may have been set before the error, while cells already added to the list
    // stay there.
    body = QORBody_var();
    return E_FAIL;
  }
}

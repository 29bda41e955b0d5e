// The generic dumps: the one-line description of any object by its kind, the short identity text of an
// object, naming-graph objects, B-rep access objects, geometry accesses and delegated geometry, kernel
// geometry by kind, caught errors, knowledge parameters, and lists of objects, integers and strings.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORRevolutionSurface.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Kernel/QORTabulatedCylinder.h"
#include "Host/Kernel/QORTorus.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

// Null comes back in two cases: the object itself is null, or it is non-null but its GetImpl gives
// null. Callers that must tell these apart test the object first.
QORBaseUnknown* Implementation(QORBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// The conversion to const void* makes the stream write an address for whatever object type is
// passed.
const void* Pointer(QORBaseUnknown* object) { return object; }

/// The guard of the titled dumps: the error under the dump's name.
auto ReportUnder(const char* name) {
  // The lambda keeps only the pointer to the name, so the name must outlive the guarded call; the
  // callers here pass string literals.
  return [name](QORError* error) { QORZvrBrepDump::DumpERR(name, error); };
}

/// The guard of the untitled dumps: one fixed line.
auto ReportLine(const char* line) {
  // The error itself is ignored: only the fixed line is written, with its line end, so it also
  // closes whatever partial text the dump had already put out.
  return [line](QORError*) { Out() << comError << line << endl; };
}

// Reached from WriteObject once the object is known to be non-null, so a null implementation here
// means the object outlived it, and IsA must not be called on it.
void WriteOther(const QORBaseUnknown_var& object) {
  QORBaseUnknown* implementation = Implementation(object.Get());
  if (!implementation) {
    Out() << " ( " << Pointer(object.Get()) << ", *** Deleted Implementation *** ) ";
    return;
  }
  Out() << " ( " << Pointer(object.Get()) << "," << implementation->IsA() << ") ";
}

// Picks the dump by the first interface the object answers, so the order of the tests is the
// priority: an object that is both a container and a feature is dumped as a container. Objects
// that match nothing get address and class name from WriteOther. No line end is written on these
// paths, which lets titled dumps and lists put their own text around the result.
void WriteObject(const QORBaseUnknown_var& object, int mode) {
  if (!object) {
    Out() << "  (*** Null Pointer ***) ";
  } else if (const QORIContainer_var container = As<QORIContainer>(object)) {
    QORZvrBrepDump::DumpCONTAINER(container, mode);
  } else if (const QORISpecObject_var feature = As<QORISpecObject>(object)) {
    // The feature dump is given only 0 or 1 here, so a mode of 3 becomes 1, while the container,
    // access and delegate dumps receive the mode unchanged.
    QORZvrBrepDump::DumpFTR(feature, mode != 0 ? 1 : 0);
  } else if (const QORISpecAttribute_var attribute = As<QORISpecAttribute>(object)) {
    QORZvrBrepDump::DumpAttr(attribute);
  } else if (const QORIBRepAccess_var access = As<QORIBRepAccess>(object)) {
    QORZvrBrepDump::DumpOBJSEL(access, mode);
  } else if (const QORIZviGeometryAccess_var geometryAccess = As<QORIZviGeometryAccess>(object)) {
    QORZvrBrepDump::DumpDELEGATE(geometryAccess, mode);
  } else if (As<QORGeometry>(object)) {
    QORZvrBrepDump::DumpGEO(object);
  } else {
    WriteOther(object);
  }
}

/// The followed node of an access, then the close of its text.
void WriteFollowedNode(QORBrpObject* node, bool valid) {
  // A node is written whether or not the access is valid; validity matters only when there is
  // none. In light mode DumpGN writes nothing, so just the comma and the closing parenthesis
  // remain.
  if (node) {
    Out() << ",";
    QORZvrBrepDump::DumpGN(node);
    Out() << ")";
  } else if (valid) {
    Out() << ") ";
  } else {
    Out() << endl;
  }
}

// Writes the serial number, address, class and followed node of an access. For a valid access with
// serial 12 and no node the text is " &12 (address,class) " and then one more space.
void WriteAccess(const QORIBRepAccess_var& access, int mode) {
  if (!access) {
    Out() << "*** NULL Pointer ***";
    return;
  }
  const QORHandle<QORIBRepAccessPriv> priv = As<QORIBRepAccessPriv>(access);
  // An access that does not answer the private interface has no serial number to show, and nothing
  // at all is written for it.
  if (!priv) return;
  const std::int32_t serial = priv->GetSerialNumber();
  QORBaseUnknown* implementation = Implementation(access.Get());
  if (!implementation) {
    // Without an implementation neither IsValid nor GetTopologyNode is called on the access; only
    // the serial number, which comes from the private interface, is shown.
    Out() << " &" << serial << " (Impl *** NULL Pointer ***) ";
  } else {
    const bool valid = access->IsValid() != 0;
    Out() << " &" << serial << (valid ? " (" : " (*** SelectObject Invalid ***,") << Pointer(implementation) << ","
          << implementation->IsA();
    WriteFollowedNode(access->GetTopologyNode(), valid);
  }
  Out() << " ";
  // The registration is added from mode 1 upwards, also when the implementation is null, because
  // it is asked of the private interface.
  if (mode >= 1) priv->DumpRegistration();
}

// Appends to the text and never clears it; GetObjectInfo empties it beforehand. An object that
// matches none of the branches leaves the text as it was.
void WriteObjectInfo(const QORBaseUnknown_var& object, QORString& text) {
  if (!object) {
    text.Append(" : *** Null Pointer *** ");
    return;
  }
  // The full mode test is part of the condition, so outside full mode a feature falls through to
  // the access and geometry tests. In full mode, numbers 12 and 345 give "[#12,$345]".
  if (const QORISpecObject_var feature = As<QORISpecObject>(object); feature && QORZvrBrepDump::FullMode()) {
    text.Append("[#" + std::to_string(QORMfBRepServices::GetDiezele(object)) + "," + "$" +
                std::to_string(feature->GetUniqueIdentifier()) + "]");
  } else if (const QORIBRepAccess_var access = As<QORIBRepAccess>(object)) {
    const QORHandle<QORIBRepAccessPriv> priv = As<QORIBRepAccessPriv>(access);
    text.Append(access->IsValid() ? "&" : "*** Invalid SelObj *** &");
    // Serial 0 stands for an access without the private interface. A valid access with serial 7
    // gives "&7", an invalid one "*** Invalid SelObj *** &7".
    text.Append(std::to_string(priv ? priv->GetSerialNumber() : 0));
  } else if (As<QORGeometry>(object)) {
    text.Append(std::to_string(QORMfTopoServices::GetTag(object)));
  }
}

/// A list dump's header, or its empty line; false when the list is empty.
bool WriteListHeader(const char* title, int count) {
  if (count == 0) {
    Out() << comment << title << " : *** Empty ***" << endl;
    return false;
  }
  Out() << comment << title << " : ( nb Elem : " << count << ")" << endl;
  return true;
}

// Works for any list with Size() and operator[]. The writer puts out the element text only, since
// the prefix and line end are added here. Integers 5 and 8 give a header with "nb Elem : 2", then
// "elem 1 : 5" and "elem 2 : 8".
template <class List, class WriteElement>
void WriteList(const char* title, const List& list, WriteElement&& writeElement) {
  if (!WriteListHeader(title, list.Size())) return;
  // Positions run from 1 to Size() inclusive, both for the index into the list and for the number
  // shown.
  for (int position = 1; position <= list.Size(); ++position) {
    Out() << comment << "   elem " << position << " : ";
    writeElement(list[position]);
    Out() << endl;
  }
}

// Writes a single fragment without a line end, either the value or an error text; DumpKNQ supplies
// the title before it and the line end after it.
void WriteParameter(const QORBaseUnknown_var& object) {
  const QORIKnqParm_var parameter = As<QORIKnqParm>(object);
  if (!parameter) {
    Out() << " ERROR NULL VALUE";
    return;
  }
  const QORKnqType* type = parameter->GetType();
  // The type and the set state are checked before Value() is called, so an unset parameter is
  // reported as an error rather than read.
  if (!type || !parameter->IsSet()) {
    Out() << " ERROR CANNOT GET KnqType or KnqInst";
    return;
  }
  const QORKnqValue value = parameter->Value();
  // The type decides which accessor is called on the value, and the first match wins. A type that
  // is none of String, Integer or Real ends in the error text, with no accessor called.
  if (QORParmDictionary::IsAKindOf(type, "String"))
    Out() << ": String " << value.AsString();
  else if (QORParmDictionary::IsAKindOf(type, "Integer"))
    Out() << ": Integer " << static_cast<int>(value.AsInteger());
  else if (QORParmDictionary::IsAKindOf(type, "Real"))
    Out() << ": Real " << value.AsReal();
  else
    Out() << " ERROR not supported type of QORIKnqParm";
}

/// The text after the title of a delegation line for a B-rep access, as its node and implementations allow.
void WriteAccessDelegation(const QORIBRepAccess_var& access, const QORBaseUnknown_var& geometry) {
  QORBaseUnknown* objectImplementation = Implementation(access.Get());
  QORBaseUnknown* geometryImplementation = Implementation(geometry.Get());
  // The tag is requested even when the geometry is null, but it is printed only in the branches
  // where there is a geometry.
  const int tag = QORMfTopoServices::GetTag(geometry);
  // A followed node takes precedence: its key is shown next to the access class, whether the
  // geometry is present or null. Key 42 and tag 7 give "(node *42)" and "(tag7)" on the line.
  if (QORBrpObject* node = access->GetTopologyNode()) {
    const std::uint32_t number = node->GetKey();
    if (geometry) {
      Out() << " : <" << Pointer(objectImplementation) << "> [select " << ImplementationClass(access.Get())
            << " (node *" << number << ") , " << ImplementationClass(geometry.Get()) << "(tag" << tag << ") ]";
    } else {
      if (objectImplementation)
        Out() << " : <" << Pointer(objectImplementation) << "> [select " << objectImplementation->IsA() << " (node *";
      else
        Out() << " : <*** NULL pointer ***> [select NULL  (node *";
      Out() << number << ") , geometry  *** Null Pointer *** ]";
    }
    return;
  }
  // From here on there is no node, so the line carries only the access and the geometry.
  if (!geometry) {
    if (objectImplementation)
      Out() << " : <" << Pointer(objectImplementation) << "> [select " << objectImplementation->IsA()
            << " , geometry  *** Null Pointer *** ]";
    else
      Out() << " : <*** NULL Pointer ***> [select  , geometry  *** Null Pointer *** ]";
    return;
  }
  Out() << " : <";
  if (objectImplementation)
    Out() << Pointer(objectImplementation) << "> [select " << objectImplementation->IsA();
  else
    Out() << "*** NULL Pointer *** > [select ";
  Out() << " , ";
  if (geometryImplementation)
    Out() << geometryImplementation->IsA() << "(tag";
  else
    Out() << " *** NULL Pointer *** (tag";
  // Both branches above leave "(tag" open, and this closes it, so the tag is shown even when the
  // geometry has lost its implementation.
  Out() << tag << ") ]";
}

// A feature is tested before an access. An object that is neither writes no line at all, not even
// the title.
void WriteDelegation(const char* title, const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry) {
  if (!object) {
    Out() << comment << title << " : [objet *** Null Pointer *** "
          << " , geometry *** Null Pointer *** ]" << endl;
    return;
  }
  if (const QORISpecObject_var feature = As<QORISpecObject>(object)) {
    Out() << comment << title << " : [";
    QORZvrBrepDump::DumpFTR(feature, 0);
    if (!geometry)
      Out() << " , geometry  *** Null Pointer *** ";
    else if (QORBaseUnknown* implementation = Implementation(geometry.Get()))
      Out() << " , " << implementation->IsA() << "(tag " << QORMfTopoServices::GetTag(geometry) << ") ]";
    else
      Out() << " , impl NULL pointer ]";
    Out() << endl;
    return;
  }
  if (const QORIBRepAccess_var access = As<QORIBRepAccess>(object)) {
    // Only the title goes out here, because each text of WriteAccessDelegation starts with its own
    // " : ".
    Out() << comment << title;
    WriteAccessDelegation(access, geometry);
    Out() << endl;
  }
}

/// The kinds of geometry that a delegating object may answer, in the order they are listed.
struct AdhesionKind {
  // Text printed between the brackets of the delegation line when the test succeeds.
  const char* text;
  // True when a match should also bring the geometry's own values, written by DumpGeometry on a
  // following line.
  bool detail;
  // Test applied to the delegating object itself, not to its delegate.
  bool (*answers)(const QORBaseUnknown_var&);
};

// True as soon as one of the kinds matches; false for an object that is not a geometry, and for an
// empty list of kinds.
bool AnswersKinds(const QORBaseUnknown_var& object, std::initializer_list<QORGeometryType> kinds) {
  const QORGeometry_var geometry = As<QORGeometry>(object);
  if (!geometry) return false;
  for (const QORGeometryType kind : kinds)
    if (geometry->IsATypeOf(kind)) return true;
  return false;
}

bool AnswersElementary(const QORBaseUnknown_var& object) {
  return AnswersKinds(object, {QORGeometryType::Plane, QORGeometryType::Cylinder, QORGeometryType::Cone,
                               QORGeometryType::Sphere, QORGeometryType::Torus});
}

/// The kernel's spline surfaces are its B-spline and its bounded surfaces.
bool AnswersSpline(const QORBaseUnknown_var& object) { return AnswersKinds(object, {QORGeometryType::SplineSurface}); }

// The kernel has no duplication interface: no object answers it.
bool AnswersNothing(const QORBaseUnknown_var&) { return false; }

// Table order is print order, and several rows may match one object. QORBSplineSurface and
// QORBoundedSurface share a test, so they appear together or not at all, and QORINewDuplicate
// never appears. A new row with detail set to true needs a branch in DumpGeometry to have values
// to show.
constexpr AdhesionKind kAdhesionKinds[] = {
    {"QORPlane", true, Answers<QORPlane>},
    {"QORCylinder", true, Answers<QORCylinder>},
    {"QORCone", true, Answers<QORCone>},
    {"QORSphere", true, Answers<QORSphere>},
    {"QORorus", false, Answers<QORTorus>},
    {"QORElementarySurface", false, AnswersElementary},
    {"QORRevolutionSurface", false, Answers<QORRevolutionSurface>},
    {"QORTabulatedCylinder", false, Answers<QORTabulatedCylinder>},
    {"QORBSplineSurface", false, AnswersSpline},
    {"QORBoundedSurface", false, AnswersSpline},
    {"QORSurface", false, Answers<QORSurface>},
    {"QORLine", true, Answers<QORLine>},
    {"QORCircle", true, Answers<QORCircle>},
    {"QORCurve", false, Answers<QORCurve>},
    {"QORPoint", true, Answers<QORPoint>},
    {"QORINewDuplicate", true, AnswersNothing},
    {"QORIOrientation", true, Answers<QORIOrientation>},
};

}  // namespace

// Has its own guard, so an error in one object is reported here, and the titled dump or list that
// called it can carry on.
void QORZvrBrepDump::DumpOBJ(const QORBaseUnknown_var& object, int mode) {
  QORZvrDump::Guard([&] { WriteObject(object, mode); }, ReportLine("DumpOBJ "));
}

void QORZvrBrepDump::DumpOBJ(const char* title, const QORBaseUnknown_var& object, int mode) {
  QORZvrDump::Guard(
      [&] {
        Out() << comment << title << " : ";
        DumpOBJ(object, mode);
        Out() << endl;
      },
      ReportUnder("DumpOBJ"));
}

// A null object writes nothing, so the titled form then shows its title alone. There is no guard
// here: errors go on to the caller's guard.
void QORZvrBrepDump::DumpGEO(const QORBaseUnknown_var& object) {
  if (!object) return;
  Out() << " (tag " << QORMfTopoServices::GetTag(object) << "," << ImplementationClass(object.Get()) << ")";
}

void QORZvrBrepDump::DumpGEO(const char* title, const QORBaseUnknown_var& object) {
  QORZvrDump::Guard(
      [&] {
        Out() << comment << title << " : ";
        DumpGEO(object);
        Out() << endl;
      },
      ReportUnder("DumpGEO"));
}

void QORZvrBrepDump::DumpGN(QORBrpRoot* object) {
  // Light mode suppresses the naming-graph text altogether, and the titled form then leaves only
  // its title.
  if (!object || LightMode()) return;
  Out() << " (*" << QORZvrDump::RootNumber(object) << "," << Pointer(object) << ") ";
}

void QORZvrBrepDump::DumpGN(const char* title, QORBrpRoot* object) {
  QORZvrDump::Guard(
      [&] {
        Out() << comment << title << " : ";
        DumpGN(object);
        Out() << endl;
      },
      ReportUnder("DumpGN"));
}

void QORZvrBrepDump::DumpOBJSEL(const QORIBRepAccess_var& access, int mode) {
  QORZvrDump::Guard([&] { WriteAccess(access, mode); }, ReportLine("DumpOBJSEL "));
}

void QORZvrBrepDump::DumpDELEGATE(const QORIZviGeometryAccess_var& access, int mode) {
  QORZvrDump::Guard(
      [&] {
        // The dump is done by the object through QORIDump. When the conversion yields nothing, the
        // null text is written, so that text does not prove that the access was null.
        if (const QORIDump_var dump = As<QORIDump>(access))
          dump->Dump(mode);
        else
          Out() << "*** NULL Pointer ***";
      },
      ReportLine("DumpDELEGATE "));
}

void QORZvrBrepDump::DumpDEL(const char* title, const QORBaseUnknown_var& object, int mode) {
  QORZvrDump::Guard(
      [&] {
        Out() << comment << title << " : ";
        // An object that is not a geometry access turns into a null handle here, and DumpDELEGATE
        // then writes its null text after the title.
        DumpDELEGATE(As<QORIZviGeometryAccess>(object), mode);
        Out() << endl;
      },
      ReportUnder("DumpDEL"));
}

void QORZvrBrepDump::DumpDeleg(const char* title, const QORBaseUnknown_var& object,
                               const QORBaseUnknown_var& geometry) {
  QORZvrDump::Guard([&] { WriteDelegation(title, object, geometry); }, ReportUnder("DumpDeleg"));
}

// Runs without a guard of its own. It first names the delegate, then lists the kinds the object
// answers, and finally writes the values if a matched kind asks for them.
void QORZvrBrepDump::DumpDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& delegate) {
  if (!object) return;
  const QORGeometry_var geometry = As<QORGeometry>(object);
  if (!geometry) {
    Out() << comment << comWarning << " ne delegue pas a la geometry" << endl;
    return;
  }
  // Without an explicit delegate the geometry view of the object is shown instead. Class, address
  // and tag on the line belong to this choice, while the kinds listed after it are tested on the
  // object.
  QORBaseUnknown* shown = delegate ? delegate.Get() : geometry.Get();
  Out() << comment << "delegue a " << shown->IsA() << " <" << Pointer(shown) << "> "
        << " qui repond a QORGeometry : " << QORMfTopoServices::GetTag(QORBaseUnknown_var(shown)) << " , adhere a [";
  bool first = true;
  bool detail = false;
  for (const AdhesionKind& kind : kAdhesionKinds) {
    if (!kind.answers(object)) continue;
    if (!first) Out() << ",";
    Out() << kind.text;
    first = false;
    // One matching row with detail is enough. An object answering QORLine and QORCurve prints
    // "[QORLine,QORCurve]", and the line row alone triggers the second line.
    detail = detail || kind.detail;
  }
  Out() << "]" << endl;
  if (detail) {
    Out() << comment;
    DumpGeometry(geometry);
    Out() << endl;
  }
}

// Writes the first kind that matches and no line end. Planes and points are passed on as their
// mathematical values, the others as kernel objects. A geometry outside these seven kinds, such as
// a torus, writes nothing.
void QORZvrBrepDump::DumpGeometry(const QORGeometry_var& geometry) {
  if (const QORPlane_var plane = As<QORPlane>(geometry))
    DumpPlane(plane->GetMathPlane());
  else if (const QORCylinder_var cylinder = As<QORCylinder>(geometry))
    DumpCylinder(cylinder);
  else if (const QORCone_var cone = As<QORCone>(geometry))
    DumpCone(cone);
  else if (const QORSphere_var sphere = As<QORSphere>(geometry))
    DumpSphere(sphere);
  else if (const QORLine_var line = As<QORLine>(geometry))
    DumpLine(line);
  else if (const QORCircle_var circle = As<QORCircle>(geometry))
    DumpCircle(circle);
  else if (const QORPoint_var point = As<QORPoint>(geometry))
    DumpPoint(point->GetMathPoint());
}

void QORZvrBrepDump::DumpKNQ(const char* title, const QORBaseUnknown_var& object) {
  Out() << comment << title << " ";
  WriteParameter(object);
  Out() << endl;
}

// Leaves the line open, so the caller can continue or end it; the titled form ends its line and
// adds the source position.
void QORZvrBrepDump::DumpERR(QORError* error) {
  if (!error) return;
  QORUnicodeString message = error->GetNLSMessage();
  // The plain message text serves as a fallback when the localized message is empty.
  if (message.IsEmpty()) message = error->GetMessageText();
  Out() << comError << comment << " (" << error->IsA() << ") : " << message;
}

void QORZvrBrepDump::DumpERR(const char* title, QORError* error) {
  if (!error) return;
  QORUnicodeString message = error->GetNLSMessage();
  if (message.IsEmpty()) message = error->GetMessageText();
  Out() << comError << comment << title << " (" << error->IsA() << ") : " << message << endl;
  const char* file = error->GetSourceFileName();
  // The second line appears only if the error carries a non-empty file name; the pointer is tested
  // before it is read.
  if (file && *file) Out() << comError << comment << "(" << file << " @" << error->GetSourceLineNumber() << ")" << endl;
}

void QORZvrBrepDump::DumpOBJS(const char* title, const QORListValQORBaseUnknown_var& objects) {
  DumpOBJSP(title, &objects);
}

void QORZvrBrepDump::DumpOBJSP(const char* title, const QORListValQORBaseUnknown_var* objects) {
  // A null list writes nothing here, whereas DumpINTSP and DumpSTRINGSP write a line saying the
  // pointer is null.
  if (!objects) return;
  WriteList(title, *objects, [](const QORBaseUnknown_var& object) { DumpOBJ(object, 0); });
}

void QORZvrBrepDump::DumpOBJPS(const char* title, const QORListPtrQORBaseUnknown& objects) {
  // The list holds raw pointers, so each one is wrapped in the handle that DumpOBJ expects. A null
  // entry is shown by the null text of WriteObject.
  WriteList(title, objects, [](QORBaseUnknown* object) { DumpOBJ(QORBaseUnknown_var(object), 0); });
}

void QORZvrBrepDump::DumpINTS(const char* title, const QORRawCollint& values) { DumpINTSP(title, &values); }

void QORZvrBrepDump::DumpINTSP(const char* title, const QORRawCollint* values) {
  if (!values) {
    Out() << comment << title << " : *** Pointeur NULL ***" << endl;
    return;
  }
  WriteList(title, *values, [](int value) { Out() << value; });
}

void QORZvrBrepDump::DumpSTRINGS(const char* title, const QORListValQORUnicodeString& texts) {
  DumpSTRINGSP(title, &texts);
}

void QORZvrBrepDump::DumpSTRINGSP(const char* title, const QORListValQORUnicodeString* texts) {
  if (!texts) {
    Out() << comment << title << " : *** Pointeur NULL ***" << endl;
    return;
  }
  WriteList(title, *texts, [](const QORUnicodeString& text) { Out() << text; });
}

// Goes through the QORString overload, so errors are handled there and the caller gets a text in
// that case too.
QORUnicodeString QORZvrBrepDump::GetObjectInfo(const QORBaseUnknown_var& object) {
  QORString text;
  GetObjectInfo(object, text);
  return QORUnicodeString(text);
}

void QORZvrBrepDump::GetObjectInfo(const QORBaseUnknown_var& object, QORString& text) {
  // Old content is dropped before the guard, so the result depends only on this object.
  text = QORString();
  QORZvrDump::Guard([&] { WriteObjectInfo(object, text); },
                    [&](QORError* error) {
                      DumpERR("GetObjectInfo", error);
                      // Whatever was appended before the error stays in front of the marker. If
                      // reading the serial number of a valid access fails, the result is
                      // "&***ERROR***".
                      text.Append("***ERROR***");
                    });
}

// The analyser of sketches: parents through imported and positioning geometry, children through the features
// that point at the sketch and its axis.

#include "Kivaform/QORMfAnalyse/QORMfSketchAnalysisExt.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIWFSDirection.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORISketchPositioning.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

// Finds what a sketch depends on and what depends on it. Parents and Children fit the two calls
// made by QORMfRuledAnalysisExt::Analyse, which picks one by the question and throws the stored
// error after it returns. Both walk to neighbouring features through Visit, mostly by way of
// Guarded, which turns a thrown error into a stored one and a false result. Results gather in the
// question's list, so answers added before a failure stay there.
QOR_REGISTER(QORMfSketchAnalysisExt).Kind(2).Extends("Sketch").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

namespace {

constexpr const char* kSource = "Kivaform/QORMfAnalyse/src/QORMfSketchAnalysisExt";
// ListElements is asked for the ranks 1 to 3.
constexpr int kPositioningLists = 3;

// Gives null when the attribute has no key, so callers can test the result alone and need not
// check for the attribute first.
QORISpecObject_var ValueOf(const QORISpecObject_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, name);
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

/// The size of a list attribute, read again at each call so that a list that grows is followed.
int SizeOf(const QORISpecObject_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, name);
  return key ? access->GetListSize(key) : 0;
}

// Callers count from 1 up to and including SizeOf.
QORISpecObject_var ItemOf(const QORISpecObject_var& feature, const char* name, int index) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, name);
  return key ? access->GetSpecObject(key, index) : QORISpecObject_var();
}

// With directionsOnly, records whose object is not a direction feature are dropped.
void AppendPointing(QORBaseUnknown* object, QORListOfQORSpecPointing& records, bool directionsOnly) {
  const auto access = As<QORISpecAttrAccess>(object);
  if (!access) return;
  for (const auto& record : access->ListPointing())
    if (!directionsOnly || As<QORIWFSDirection>(record.object)) records.Append(record);
}

/// The records of what points at the sketch, at the direction features on its axis and at the axis's
/// three elements.
QORListOfQORSpecPointing PointingRecords(const QORISpecObject_var& sketch) {
  // Records are joined without removing duplicates, so a feature that points at both the sketch
  // and an axis element comes up once for each link. Without an axis, the sketch's own records are
  // the whole result.
  QORListOfQORSpecPointing records;
  AppendPointing(sketch.Get(), records, false);
  const auto sketchInterface = As<QORISketch>(sketch);
  const QORI2DAxis_var axis = sketchInterface ? sketchInterface->GetAxisSystem() : QORI2DAxis_var();
  if (!axis) return records;
  AppendPointing(axis.Get(), records, true);
  QORBaseUnknown_var origin, first, second;
  if (SUCCEEDED(axis->GetElements(origin, first, second)))
    for (const auto& element : {origin, first, second})
      if (element) AppendPointing(element.Get(), records, false);
  return records;
}

}  // namespace

// False tells the caller that the visit threw and that the error is now in `stored`, replacing
// whatever was there. The caller passes its own __LINE__, so the announcement names the place of
// the visit and not this function. Exceptions other than QORThrown pass through.
bool QORMfSketchAnalysisExt::Guarded(QORIMfAnalyse* analyser, const Question& question, bool propagate, int line,
                                     QORError_var& stored) {
  try {
    Visit(*this, analyser, question, question.direct, propagate);
    return true;
  } catch (const QORThrown& thrown) {
    QORMfAnnounce(QORRaiseSite::Error, kSource, line);
    stored = thrown.Error();
    thrown.Flush();
    return false;
  }
}

void QORMfSketchAnalysisExt::Parents(const QORISpecObject_var& feature, const Question& question,
                                     QORError_var& stored) {
  // Imported geometries are visited without Guarded, so an error from one leaves Parents at once,
  // while an error from a datum is stored.
  if (const auto solveManager = ValueOf(feature, "SolveManager")) {
    // The imported geometry and the datums are part of the sketch: their parents are the sketch's, they
    // are not reported themselves.
    for (int index = 1; index <= SizeOf(solveManager, "ImportedGeometries"); ++index)
      if (const auto analyser = As<QORIMfAnalyse>(ItemOf(solveManager, "ImportedGeometries", index)))
        Visit(*this, analyser.Get(), question, question.direct, false);
    for (int index = 1; index <= SizeOf(solveManager, "Datumlist"); ++index) {
      const auto datum = ItemOf(solveManager, "Datumlist", index);
      const auto analyser = As<QORIMfAnalyse>(datum);
      // A failure ends the datum loop alone; the positioning elements below are still handled.
      if (analyser && IsANecessaryComponent(datum, question.mode, question.manager))
        if (!Guarded(analyser.Get(), question, false, __LINE__, stored)) break;
    }
  }
  const auto positioning = As<QORISketchPositioning>(ValueOf(feature, "AbsoluteAxis"));
  if (!positioning) return;
  QORListValQORBaseUnknown_var elements;
  for (int rank = 1; rank <= kPositioningLists; ++rank) {
    QORListValQORBaseUnknown_var part;
    // A rank whose list cannot be read is skipped and the others still count.
    if (SUCCEEDED(positioning->ListElements(rank, part))) elements.Append(part);
  }
  for (const auto& element : elements) {
    if (!element) continue;
    const auto analyser = As<QORIMfAnalyse>(element);
    // A B-rep element is followed in any case, another element only if it is a necessary
    // component.
    const bool followed =
        As<QORIMfBRep>(element) || IsANecessaryComponent(As<QORISpecObject>(element), question.mode, question.manager);
    // A failed visit returns before the element is reported, so neither it nor the elements after
    // it are added.
    if (analyser && followed && !Guarded(analyser.Get(), question, false, __LINE__, stored)) return;
    // Unlike the imported geometry, a positioning element is handed over as an answer itself, even
    // when it was not followed.
    question.AppendAnswer(element.Get());
  }
}

void QORMfSketchAnalysisExt::Children(const QORISpecObject_var& feature, const Question& question,
                                      QORError_var& stored) {
  QORISpecObject_var root;
  // Stays null without a manager.
  if (question.manager) question.manager->GetAnalysisRoot(root);
  const auto shown = ShownFeature(feature.Get());
  const auto container = feature->GetFeatContainer();
  for (const auto& record : PointingRecords(feature)) {
    const QORISpecObject_var& pointer = record.object;
    // The feature that ShownFeature gives for this sketch is not its own child, and federates are
    // left out.
    if (!pointer || As<QORIFederate>(pointer) || SameObject(pointer.Get(), shown.Get())) continue;
    QORISpecAttrKey_var key = record.key;
    const auto descriptor = As<QORIZvrParentChildDescriptor>(pointer);
    if (descriptor && key && descriptor->IsAnIgnoredAttribute(key) == 1) continue;
    const bool assembly = !!As<QORIAssyFeature>(pointer);
    const auto access = As<QORISpecAttrAccess>(pointer);
    const bool input = access && key && access->GetQuality(key) == QORAttr::In;
    // One of three things makes a pointer a user of the sketch: the link is an input attribute,
    // the pointer is an assembly feature, or it is a subtype of MfInput. An ordinary feature
    // pointing through an output attribute is dropped.
    if (!input && !assembly && !pointer->IsSubTypeOf("MfInput")) continue;
    // Assembly features are exempt from the container test, so they count even from outside.
    if (!InContainer(pointer, container.Get()) && !assembly) continue;
    // The sketch itself and the analysis root are not visited again, which would lead the walk
    // back to where it came from.
    const bool reached = !SameObject(pointer.Get(), feature.Get()) && !SameObject(pointer.Get(), root.Get());
    const auto analyser = reached ? As<QORIMfAnalyse>(pointer) : QORIMfAnalyse_var();
    if (analyser && question.direct == 0 && !Guarded(analyser.Get(), question, true, __LINE__, stored)) return;
    // The context is read after the visit, since the visit may have met a cycle. A pointer in that
    // state is not reported; its context is reset instead.
    if (!analyser || ContextOf(analyser.Get()) != QORMfInOutCycleDetection) {
      // An unreached pointer has a null analyser and arrives here too, so the root has to be
      // excluded once more.
      if (!question.IsRootComponent(pointer.Get()) && !SameObject(pointer.Get(), root.Get()))
        question.list.Append(pointer);
    } else {
      analyser->ResetCurrentAnalysisContext();
    }
  }
  const auto outputManager = ValueOf(feature, "OutputManager");
  if (!outputManager) return;
  // Read once, unlike the lists in Parents: outputs added during the visits are not followed.
  const int outputs = SizeOf(outputManager, "Outputs");
  for (int index = 1; index <= outputs; ++index) {
    const auto output = ItemOf(outputManager, "Outputs", index);
    const auto analyser = As<QORIMfAnalyse>(output);
    if (!analyser) continue;
    // A direct question does not go into the outputs, but they are still handed over as answers
    // below.
    if (IsANecessaryComponent(output, question.mode, question.manager) && question.direct == 0)
      Visit(*this, analyser.Get(), question, 0, false);
    question.AppendAnswer(output.Get());
  }
}

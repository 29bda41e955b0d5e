/*
 * Answers a propagation from values that a test sets directly, without a real super B-rep behind
 * them. The test fills initialCells and may switch withBody off; the propagation then asks for the
 * number of initial elements, their cells and the body of a scope. The resolution without
 * propagation hands out the same cells and counts its calls, so a test can tell whether that path
 * was taken. Every other method throws std::logic_error with its own name, which turns an
 * unexpected question into a visible failure instead of a plausible default answer.
 */
#pragma once
// A super B-rep feature that stands for the modeler's own while the tests look at what a propagation does
// with its answers: its initial cells and its body are those of a naming scope the test gives it. Every
// question a propagation does not ask throws.

#include <stdexcept>

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Everything is defined inside the class, hence implicitly inline, so several test files can
// include the header. Each method is marked override: a signature changed in the interface stops
// the compilation here rather than leaving a method that is no longer called.
class StandInSuperBRep : public QORIMfSuperBRepFeature {
  QOR_CLASS(StandInSuperBRep);

 public:
  /// What the stand-in answers.
  QORListValQORBaseUnknown_var initialCells;
  // Set to false to play a super B-rep whose scope has no body, while its cells are still
  // answered.
  bool withBody = true;
  int resolutions = 0;

  // Taken from the list itself, so the count always agrees with the positions that ResolveInit can
  // serve.
  int GetNbInits() override { return initialCells.Size(); }
  // Each initial element stands for exactly one cell, hence the fixed 1. The position goes to the
  // list unchanged and must be one the list holds. The scope is ignored: the answer is the same
  // for any of them.
  int ResolveInit(int position, QORBrpScope*, QORListValQORBaseUnknown_var& cells) override {
    cells.Append(initialCells[position]);
    return 1;
  }
  QORBody_var GetBodyOfScope(QORBrpScope* scope) override {
    // The body is the real one of the scope that is passed in, so cells and body fit together only
    // when the test takes initialCells from that same scope. A null scope gives a null body
    // without reaching the naming services.
    return withBody && scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  }
  int ResolveWithoutPropagation(QORBrpScope*, QORListValQORBaseUnknown_var& cells, int) override {
    ++resolutions;
    // Cells are added to what the caller's list already holds, which is not cleared. With 3
    // initial cells and a list of 2, the list ends with 5 entries while the method returns 3, the
    // number it contributed.
    for (const auto& cell : initialCells) cells.Append(cell);
    return initialCells.Size();
  }
  // An empty handle, not an exception: a propagation may ask for the initial B-rep and is told
  // that there is none.
  QORIMfBRep_var GetInitialBRep() override { return {}; }

  // The exception carries the bare method name, so both overloads of Init report the same text.
  // The same goes for AddInit, RemoveInit, AddSecours, RemoveSecours and GetCells; the argument
  // types must be looked up at the call.
  void Init(const QORISpecObject_var& propagation, std::uint32_t superBRepType) override {
    throw std::logic_error("Init");
  }
  void Init(const QORISpecObject_var& propagation) override { throw std::logic_error("Init"); }
  // Throwing is stricter than returning null, which a caller could take for a super B-rep without
  // propagation.
  QORIMfPropagation_var GetPropagation() override { throw std::logic_error("GetPropagation"); }
  void SetPropagation(const QORISpecObject_var& propagation) override { throw std::logic_error("SetPropagation"); }
  // Initial elements cannot be changed through the interface. A test changes initialCells instead,
  // and may do so between two calls, since the answers are computed from the list each time.
  void AddInit(const QORBaseUnknown_var& element) override { throw std::logic_error("AddInit"); }
  void AddInit(const QORIMfBRep_var& brep, int mode) override { throw std::logic_error("AddInit"); }
  void RemoveInit(int position) override { throw std::logic_error("RemoveInit"); }
  void RemoveInit(const QORBaseUnknown_var& element) override { throw std::logic_error("RemoveInit"); }
  QORBaseUnknown_var GetInit(int position) override { throw std::logic_error("GetInit"); }
  // Neither true nor false would be neutral here, as both would steer the caller. This holds for
  // the other yes or no questions below too.
  bool IsInit(const QORBaseUnknown_var& element) override { throw std::logic_error("IsInit"); }
  void SetInitsFromNamingReference(QORNamingReference* reference) override {
    throw std::logic_error("SetInitsFromNamingReference");
  }
  void AddSecours(const QORBaseUnknown_var& element) override { throw std::logic_error("AddSecours"); }
  void AddSecours(const QORIMfBRep_var& brep, int mode) override { throw std::logic_error("AddSecours"); }
  // Not answered with 0, which would pass for a super B-rep that has no secours.
  int GetNbSecours() override { throw std::logic_error("GetNbSecours"); }
  void SetWithAutomaticSecours() override { throw std::logic_error("SetWithAutomaticSecours"); }
  void SetWithoutSecours() override { throw std::logic_error("SetWithoutSecours"); }
  bool IsWithAutomaticSecours() override { throw std::logic_error("IsWithAutomaticSecours"); }
  QORBaseUnknown_var GetSecours(int position) override { throw std::logic_error("GetSecours"); }
  bool IsSecours(const QORBaseUnknown_var& element) override { throw std::logic_error("IsSecours"); }
  void RemoveSecours(int position) override { throw std::logic_error("RemoveSecours"); }
  void RemoveSecours(const QORBaseUnknown_var& element) override { throw std::logic_error("RemoveSecours"); }
  bool IsWithAutomaticSecondaryInits() override { throw std::logic_error("IsWithAutomaticSecondaryInits"); }
  void SetWithAutomaticSecondaryInits() override { throw std::logic_error("SetWithAutomaticSecondaryInits"); }
  void SetSecoursFromNamingReference(QORNamingReference* reference) override {
    throw std::logic_error("SetSecoursFromNamingReference");
  }
  // No output is written before the exception, so lists passed by reference keep what they held.
  QORBrpScope* BuildInternalResult(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                   QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                                   QORRawCollint& kinds) override {
    throw std::logic_error("BuildInternalResult");
  }
  QORBrpScope* GetInternalScope() override { throw std::logic_error("GetInternalScope"); }
  QORBrpScope* CreateInternalScope() override { throw std::logic_error("CreateInternalScope"); }
  void DeleteInternalScope() override { throw std::logic_error("DeleteInternalScope"); }
  QORBody_var GetInternalBody() override { throw std::logic_error("GetInternalBody"); }
  int IsSolvable(QORBrpScope* scope, const QORBaseUnknown_var& context, int mode) override {
    throw std::logic_error("IsSolvable");
  }
  int GNResolve(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                QORListValQORReportSelect_var& selectors, QORRawCollint& kinds, int mode) override {
    throw std::logic_error("GNResolve");
  }
  int GNResolveCells(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                     QORRawCollint& flags, int mode) override {
    throw std::logic_error("GNResolveCells");
  }
  int GNResolveBReps(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& accesses,
                     QORRawCollint& flags, int mode) override {
    throw std::logic_error("GNResolveBReps");
  }
  int GNResolveNodes(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) override {
    throw std::logic_error("GNResolveNodes");
  }
  int GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                          QORListPtrQORBrpObject& nodes, QORRawCollint& flags, int mode) override {
    throw std::logic_error("GNResolveBrpObjects");
  }
  // Comparing two super B-reps is refused even for the same object, so code that compares before
  // it resolves cannot be tested with this class.
  int IsSame(const QORHandle<QORIMfSuperBRepFeature>& other) override { throw std::logic_error("IsSame"); }
  QORNamingReference_var GetNamingReference(QORNamingReference*) override {
    throw std::logic_error("GetNamingReference");
  }
  void AppendInit(const QORISpecObject_var& feature) override { throw std::logic_error("AppendInit"); }
  void RemoveInitLabel(const QORISpecObject_var& feature, int position) override {
    throw std::logic_error("RemoveInitLabel");
  }
  QORISpecObject_var GetInitLabel(int position) override { throw std::logic_error("GetInitLabel"); }
  void AppendSecours(const QORISpecObject_var& feature) override { throw std::logic_error("AppendSecours"); }
  void RemoveSecoursLabel(const QORISpecObject_var& feature, int position) override {
    throw std::logic_error("RemoveSecoursLabel");
  }
  QORISpecObject_var GetSecoursLabel(int position) override { throw std::logic_error("GetSecoursLabel"); }
  // Only GetBodyOfScope serves a body. A caller that asks without a scope gets the exception,
  // whatever withBody says.
  QORBody_var GetBody(int mode) override { throw std::logic_error("GetBody"); }
  QORBody_var GetSickBody() override { throw std::logic_error("GetSickBody"); }
  QORBody_var GetSickInternalBody() override { throw std::logic_error("GetSickInternalBody"); }
  QORListValQORCell_var GetSickInternalCells() override { throw std::logic_error("GetSickInternalCells"); }
  int GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) override {
    throw std::logic_error("GetCells");
  }
  int GetCells(const QORISpecObject_var& context, QORListValQORBaseUnknown_var& cells, int mode) override {
    throw std::logic_error("GetCells");
  }
  int GetCells(QORListValQORBaseUnknown_var& cells, int mode) override { throw std::logic_error("GetCells"); }
};

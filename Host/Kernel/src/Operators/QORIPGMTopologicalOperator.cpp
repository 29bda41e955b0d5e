// The topological operator that fills a body the caller made, here with the intersection of two shells.

#include "Host/Kernel/QORIPGMTopologicalOperator.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

/// The faces of the shell, or those of the list when it names some, as one compound.
TopoDS_Compound FaceCompound(const QORDomain* shell, const QORListPtrQORFace& faces) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // Only an empty list stands for the whole shell. A list whose faces are all null or outside the
  // shell gives an empty compound, and so no intersection.
  if (faces.IsEmpty()) {
    for (QORCell* cell : shell->GetCells(2)) builder.Add(compound, QORKernelAccess::ShapeOf(cell));
    return compound;
  }
  for (QORFace* face : faces)
    if (face && shell->ContainsCell(face)) builder.Add(compound, QORKernelAccess::ShapeOf(face));
  return compound;
}

bool HoldsDomain(const QORBody* body, const QORDomain* domain) {
  // Domains are compared by address: an equal domain of another body does not count.
  for (QORDomain* held : body->GetDomains())
    if (held == domain) return true;
  return false;
}

/// The section's edges joined end to end, one wire for each chain.
TopoDS_Compound WiresOf(const TopoDS_Shape& section, double tolerance) {
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer explorer(section, TopAbs_EDGE); explorer.More(); explorer.Next())
    edges->Append(explorer.Current());
  Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape;
  // Standard_False lets edges join where their ends lie within the tolerance, without sharing a
  // vertex. With no edges the call is skipped, wires stays empty and so does the compound.
  if (edges->Length() > 0) ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, tolerance, Standard_False, wires);
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // The sequence counts from 1, so the last index is its length.
  for (int index = 1; index <= wires->Length(); ++index) builder.Add(compound, wires->Value(index));
  return compound;
}

}  // namespace

QORIPGMTopologicalOperator::QORIPGMTopologicalOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* target)
    : factory_(factory), topData_(topData), target_(target) {
  // Both are checked once here, so IntersectShells can use them without asking again.
  if (!factory) QORThrowNullHandle("QORGeoFactory");
  if (!target) QORThrowNullHandle("QORBody");
}

QORBody_var QORIPGMTopologicalOperator::IntersectShells(QORDomain* firstShell, QORDomain* secondShell,
                                                        const QORBody* firstBody, const QORBody* secondBody,
                                                        int& wireCount, const QORListPtrQORFace& firstFaces,
                                                        const QORListPtrQORFace& secondFaces) {
  // Cleared before the checks, so that a call that throws leaves 0 and not a count from an earlier
  // call.
  wireCount = 0;
  if (!firstShell || !secondShell) QORThrowNullHandle("QORDomain");
  if (!firstBody || !secondBody) QORThrowNullHandle("QORBody");
  // Each shell must be a domain of the body named with it; this is settled before anything is
  // built or the target is touched.
  if (!HoldsDomain(firstBody, firstShell) || !HoldsDomain(secondBody, secondShell))
    QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString("shell outside its body")});
  return QORKernelGuard([&] {
    // The last argument holds back the computation, so that the options set below are in place
    // when Build runs.
    BRepAlgoAPI_Section section(FaceCompound(firstShell, firstFaces), FaceCompound(secondShell, secondFaces),
                                Standard_False);
    section.SetRunParallel(false);
    section.ComputePCurveOn1(Standard_False);
    section.Approximation(Standard_True);
    section.Build();
    // Shells that do not meet are no failure: a section without edges passes on and ends with no
    // wires.
    if (!section.IsDone() || section.HasErrors())
      QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString("shell intersection")});
    // The factory's resolution decides how far apart two edge ends may lie and still be joined
    // into one chain.
    const TopoDS_Compound wires = WiresOf(section.Shape(), factory_->GetTolerance().GetResolution());
    // The wires need a body of their own first, since the target takes domains and not shapes.
    const QORBody_var carrier = QORKernelAccess::BodyOf(factory_.Get(), wires);
    for (QORDomain* domain : carrier->GetDomains()) target_->AddDomain(domain);
    // Counted on the carrier and not on the target, so domains the target held before are left
    // out: a target with two domains that gains three answers 3. It is read before the carrier is
    // removed.
    wireCount = carrier->GetNbDomains();
    // The carrier only brought the domains over: the factory keeps the target alone.
    factory_->Remove(carrier.Get());
    target_->Completed(1, "QORIPGMTopologicalOperator::IntersectShells", topData_);
    if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr)
      for (QORCell* cell : target_->GetAllCells(1)) {
        QORListPtrQORGeometry created;
        created.Append(cell);
        // Each edge is reported by itself with no source, so the entry does not tell which faces
        // it came from.
        journal->Report(QORRZLCreation, {}, created);
      }
    return target_;
  });
}

std::unique_ptr<QORIPGMTopologicalOperator> QORPGMCreateTopologicalOperator(QORGeoFactory* factory, QORTopData* topData,
                                                                            QORBody* target) {
  return std::make_unique<QORIPGMTopologicalOperator>(factory, topData, target);
}

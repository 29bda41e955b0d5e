#pragma once
// The instantiation of a user-defined feature template into a part: the inputs of the template are the
// features outside it that its features point at, each replaced by a new input; the template's features are
// copied to the destination through the part's cut, copy and paste, joined into the chain of shapes there,
// and their links and the references of their faces and edges moved from the old inputs and the template's
// features onto the new inputs and the copies.
//
// An extension of the template's late type; a template answers QORIUdfTemplate. The instantiation also
// answers QORIUdfUIInstantiate while an editor shows, since a user then sees the part updated afterwards.

#include <map>

#include "Host/Features/QORISpecObject.h"
#include "Host/Product/QORIUdfInstantiate.h"
#include "Host/Product/QORIUdfTemplate.h"
#include "Host/Runtime/QORMetaClass.h"

class QORUdfTemplateInstantiate : public QORIUdfInstantiate, public QORIUdfUIInstantiate {
  QOR_CLASS(QORUdfTemplateInstantiate);

 public:
  /// E_INVALIDARG for a null path or a position other than "After", "Inside" and empty.
  HRESULT SetDestinationPath(const QORPathElement_var& path, const QORUnicodeString& position) override;
  /// The inputs found again from the template's features, which the template keeps with their roles. An
  /// input is a feature outside the template held by an input attribute of a feature or a component copied
  /// with it (the attribute's name is its role), or a reference of the template whose element lies on a
  /// feature outside it (role "Support"). E_FAIL, with both lists empty, for a template without features.
  HRESULT GetOldInputs(QORListValQORISpecObject_var& inputs, QORListValQORUnicodeString& roles) override;
  /// E_INVALIDARG outside the inputs found by the last GetOldInputs.
  HRESULT GetNewInput(int index, QORBaseUnknown_var& input) override;
  /// The leaf of the path replaces the input; E_INVALIDARG outside the inputs or for an empty path.
  HRESULT SetNewInput(int index, const QORPathElement_var& path) override;
  /// Copies the template into the part at the destination: after its object, at the end of its object's
  /// features ("Inside"), or where a paste into the part would put it (no position). E_INVALIDARG without a part;
  /// E_FAIL without a destination, with an input left without replacement, when the copy fails, when the copies
  /// cannot be joined into the chain of shapes or when a reference given as an input is replaced by no element.
  /// The copies made stay known to GetInstantiated whatever the outcome.
  HRESULT Instantiate(const QORISpecObject_var& part) override;
  QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& object) override;
  /// Forgets the copies and the replacements; the destination and the inputs stay.
  HRESULT EndInstantiate() override;

  /// 1 while an editor shows.
  static int HasUser(QORBaseUnknown* object, const QORIID& iid);

 private:
  /// Pairs of an original and its copy, by the original's identity.
  using Copies = std::map<QORBaseUnknown*, QORISpecObject_var>;

  /// The template's features as features; empty when it has none.
  QORListValQORISpecObject_var TemplateFeatures() const;
  /// The template's features pasted into the part at the destination; `copies` gets every pair, components
  /// included. False when the paste failed or did not give a copy of each feature.
  bool PasteAtDestination(const QORListValQORISpecObject_var& features, const QORISpecObject_var& part);
  /// What the paste is given as its target: the destination, the last feature inside it, or nothing (the
  /// destination of "Inside" then made the part's current feature when it holds no feature).
  QORListValQORBaseUnknown_var PasteTargets(const QORISpecObject_var& part) const;
  /// Pairs each object copied with the object pasted at its place, and their components.
  void RecordCopies(const QORListValQORBaseUnknown_var& copied, const QORListValQORBaseUnknown_var& pasted);
  /// Moves every link of a copy that holds an old input onto its new input; a copied reference given as an
  /// input takes its new element. False when such a reference is given anything but an element.
  bool RepointInputs();
  /// Joins the copied shapes into the chain of the body they were placed in.
  bool JoinShapeChain(const QORListValQORISpecObject_var& features) const;
  /// Renames the features that the references of the copies name: originals become their copies, old inputs
  /// their new inputs, so that each reference finds on the copies what it found on the originals.
  void RenameReferences() const;

  QORPathElement_var destination_;
  QORUnicodeString position_;
  QORListValQORISpecObject_var inputs_;
  QORListValQORUnicodeString roles_;
  /// The input attributes that held each input: records of the originals' attributes.
  std::map<int, QORListValQORBaseUnknown_var> holders_;
  std::map<int, QORBaseUnknown_var> newInputs_;
  Copies copies_;
};

#pragma once
// The children manager of every feature that aggregates others: the part, its bodies and sets, blocks,
// constraints, wireframe and B-rep features. Every insertion under such a father goes through it: it checks
// the father's aggregation rules and that both lie in one document, stores the child in one of the father's
// families, connects its model events, tells the father's notifier and renames the child by the part's
// rules. It also answers positions, counts, children and the family (the role) of a child.
//
// A family is an attribute of the father of kind 26 (one component: a unique role) or a list of kind 26;
// "_FtrList" is the default one. Positions are 1-based; in a unique family the only position is 1.
//
// A cache extension of the late type "MechanicalRoot" and of the other aggregating types, answering both
// the plain children interface and the children by family of these features. The automatic-naming father
// is remembered weakly once found.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

struct QORRaisePair;

class QORMfRootDescendants : public QORINewDescendants, public QORIDescendants {
  QOR_CLASS(QORMfRootDescendants);

 public:
  /// The mode of the core insertions that leaves the aggregation rules out.
  static constexpr int kWithoutRules = 2;
  /// What CheckAggregationRules concludes.
  enum Verdict : int { RulesNotConsulted = 0, Refused = 1, Accepted = 2 };

  // On the default family.
  HRESULT Append(const QORISpecObject_var& child) override;
  HRESULT Prepend(const QORISpecObject_var& child) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position) override;
  HRESULT RemoveChild(const QORISpecObject_var& child) override;
  int GetPosition(const QORISpecObject_var& child) override;
  HRESULT SetPosition(const QORISpecObject_var& child, int position) override;
  QORISpecObject_var GetChildAtPosition(int position) override;
  QORISpecObject_var GetChild(int position) override { return GetChildAtPosition(position); }
  int GetNumberOfChildren() override;
  QORListValQORISpecObject_var GetDirectChildren(const char* interfaceName) override;
  QORListValQORISpecObject_var GetAllChildren(const char* interfaceName) override;
  virtual QORISpecObject_var GetAutoNameFather();
  virtual QORISpecAttrKey_var GetDefaultFamilyKey();

  // By family.
  HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  virtual HRESULT Append(const QORISpecObject_var& child, const QORISpecAttrKey_var& family, int mode);
  HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  virtual HRESULT Prepend(const QORISpecObject_var& child, const QORISpecAttrKey_var& family, int mode);
  HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) override;
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position, const QORISpecAttrKey_var& family, int mode);
  int GetPosition(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  virtual int GetPosition(const QORISpecObject_var& child, const QORISpecAttrKey_var& family);
  QORISpecObject_var GetChild(int position, const QORUnicodeString& family) override;
  virtual QORISpecObject_var GetChild(int position, const QORISpecAttrKey_var& family);
  int GetNumberOfChildren(const QORUnicodeString& family) override;
  virtual int GetNumberOfChildren(const QORISpecAttrKey_var& family);
  /// The family of that name, made (a list of components) when the father has none.
  virtual QORISpecAttrKey_var GetFamilyKey(const QORUnicodeString& family);
  /// The family of this father that holds the child; empty when none does.
  virtual QORISpecAttrKey_var GetRoleKey(const QORISpecObject_var& child);
  virtual void ListFamilyKeys(QORListValQORISpecAttrKey_var& families);
  QORUnicodeString GetRole(const QORISpecObject_var& child) override;
  void ListFamilies(QORListValQORUnicodeString& families) override;
  void ChangeRole(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  virtual void ListChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                            const QORISpecAttrKey_var& family);
  void ListChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                    const QORUnicodeString& family) override;
  void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                      const QORUnicodeString& family) override;
  void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;

  /// Whether the father's rules let the child in: E_FAIL for a missing child or father.
  HRESULT CheckAggregationRules(const QORISpecObject_var& child, const QORISpecObject_var& father, Verdict& verdict,
                                int mode);

 protected:
  QORISpecObject_var Feature();
  QORISpecAttrAccess_var Access();

 private:
  /// What every core insertion checks first; false when the child is not to be stored.
  bool MayInsert(const QORISpecObject_var& child, int mode, int refusalCode, const char* refusalText,
                 const QORRaisePair& documentPair);
  void AfterInsertion(const QORISpecObject_var& child);
  void UpdateColoursOfADatum(const QORISpecObject_var& child);
  void Rename(const QORISpecObject_var& child, int flag);
  void NameAfterFather(const QORISpecObject_var& child);
  void DispatchBodiesChange(const QORISpecObject_var& child);
  QORISpecAttrKey_var FamilyNamed(const QORUnicodeString& family);
  void AppendFamilyValues(const char* interfaceName, QORListValQORISpecObject_var& children,
                          const QORISpecAttrKey_var& family, bool withDescendants);

  QORBaseUnknown_WR autoNameFather_;
};

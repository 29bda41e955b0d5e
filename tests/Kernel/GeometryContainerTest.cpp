// The geometry container of a document lists as its members the live objects of the factory it answers.

#include <algorithm>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeometryContainer.h"
#include "tests/Kernel/KernelFixture.h"

namespace {
bool Lists(const QORListValQORBaseUnknown_var& members, QORBaseUnknown* object) {
  return std::any_of(members.begin(), members.end(),
                     [&](const QORBaseUnknown_var& member) { return member->GetImpl(0) == object->GetImpl(0); });
}
}  // namespace

TEST_F(KernelTest, TheGeometryContainerListsTheLiveObjectsOfItsFactoryByInterface) {
  const QORContainer_var made = QORDocumentServices::MakeContainer("RZLGeom", "RZLGeom");
  auto* container = dynamic_cast<QORGeometryContainer*>(made.Get());
  ASSERT_TRUE(container) << "a document's geometry container is made as one";
  QORBody_var box = Box(10, 20, 30);
  EXPECT_EQ(container->ListMembers(nullptr).Size(), 0) << "no factory answers before one is published";

  container->AddDelegatedInterface(factory.Get());
  const QORListValQORBaseUnknown_var all = container->ListMembers("QORBaseUnknown");
  EXPECT_EQ(all.Size(), factory->GetObjectCount());
  for (int position = 2; position <= all.Size(); ++position)
    EXPECT_LT(As<QORGeometry>(all[position - 1])->GetPersistentTag(),
              As<QORGeometry>(all[position])->GetPersistentTag());

  const QORListValQORBaseUnknown_var faces = container->ListMembers("QORFace");
  for (const QORBaseUnknown_var& face : faces) EXPECT_TRUE(As<QORFace>(face));
  for (QORCell* face : box->GetAllCells(2)) EXPECT_TRUE(Lists(faces, face));
  EXPECT_FALSE(Lists(faces, box.Get()));
  EXPECT_TRUE(Lists(container->ListMembers("QORGeometry"), box.Get()));
  EXPECT_EQ(container->ListMembers("QORNoSuchInterface").Size(), 0);

  // An object taken out of the factory is no member any longer, nor is anything of a container not loaded.
  factory->Remove(box.Get());
  EXPECT_FALSE(Lists(container->ListMembers("QORBody"), box.Get()));
  EXPECT_EQ(container->ListMembers(nullptr).Size(), factory->GetObjectCount());
  container->SetLoadState(0);
  EXPECT_EQ(container->ListMembers(nullptr).Size(), 0);
}

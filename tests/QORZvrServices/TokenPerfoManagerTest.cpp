// The token list: tokens along the sequence, insertion by mean, removal, and its integrity errors.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Runtime/QORSysLog.h"
#include "Kivaform/QORZvrServices/QORZvrTokenPerfoManager.h"

namespace {

constexpr const char* kIntegrityError = ">>>> Error in Kiva Form checks (QORZvrTokenPerfoManager)";

// Keeps the objects referenced for the whole test, while the manager is handed plain pointers to
// them.
struct Objects {
  std::vector<QORBaseUnknown_var> held{QORMake<QORBaseUnknown>(), QORMake<QORBaseUnknown>(), QORMake<QORBaseUnknown>(),
                                       QORMake<QORBaseUnknown>(), QORMake<QORBaseUnknown>()};
  QORBaseUnknown* operator[](int index) const { return held[index].Get(); }
};

std::vector<QORBaseUnknown*> Restored(QORZvrTokenPerfoManager& tokens) {
  QORListValQORBaseUnknown_var list;
  EXPECT_EQ(tokens.RestoreList(list), S_OK);
  std::vector<QORBaseUnknown*> objects;
  for (const auto& object : list) objects.push_back(object.Get());
  return objects;
}

}  // namespace

TEST(TokenPerfoManager, AppendsCountOnAndInsertionsTakeTheMeanOfTheirNeighbours) {
  Objects objects;
  QORZvrTokenPerfoManager tokens;
  double token = -1;
  for (int index = 0; index < 3; ++index) {
    ASSERT_EQ(tokens.Append(objects[index], token), S_OK);
    EXPECT_EQ(token, index + 1.0);
  }
  // The new object goes in front of the first argument. objects[1] has token 2 and its predecessor
  // 1, so the mean is 1.5.
  ASSERT_EQ(tokens.Insert(objects[1], objects[3], token), S_OK);
  EXPECT_EQ(token, 1.5);
  // In front of the first object the missing neighbour counts as 0, which gives (0 + 1) / 2 = 0.5.
  ASSERT_EQ(tokens.Insert(objects[0], objects[4], token), S_OK);
  EXPECT_EQ(token, 0.5);
  EXPECT_EQ(Restored(tokens),
            (std::vector<QORBaseUnknown*>{objects[4], objects[0], objects[3], objects[1], objects[2]}));

  QORBaseUnknown* neighbour = nullptr;
  // Having no predecessor is not an error: the call succeeds with a null neighbour and token 0.
  EXPECT_EQ(tokens.GetPrevious(objects[4], neighbour, token), S_OK);
  EXPECT_EQ(neighbour, nullptr);
  EXPECT_EQ(token, 0.0);
  EXPECT_EQ(tokens.GetNext(objects[3], neighbour, token), S_OK);
  EXPECT_EQ(neighbour, objects[1]);
  EXPECT_EQ(token, 2.0);
  int size = 0;
  EXPECT_EQ(tokens.Size(size), S_OK);
  EXPECT_EQ(size, 5);
}

TEST(TokenPerfoManager, RemovalRelinksItsNeighboursAndTheEnds) {
  Objects objects;
  QORZvrTokenPerfoManager tokens;
  QORListValQORBaseUnknown_var list{objects.held[0], objects.held[1], objects.held[2]};
  ASSERT_EQ(tokens.InitializePerfoBoosterForList(list), S_OK);
  double token = 0;
  // The list was entered with tokens 1, 2 and 3, and removal hands back the one that is given up.
  EXPECT_EQ(tokens.Remove(objects[2], token), S_OK);
  EXPECT_EQ(token, 3.0);
  QORBaseUnknown* next = objects[4];
  EXPECT_EQ(tokens.GetNext(objects[1], next, token), S_OK);
  EXPECT_EQ(next, nullptr);
  // Appending counts on from the last remaining token, 2, so the 3 that was given up is used
  // again.
  EXPECT_EQ(tokens.Append(objects[3], token), S_OK);
  EXPECT_EQ(token, 3.0);
  // Takes out the middle object, so its neighbours must be linked to each other for the restored
  // list to be complete.
  EXPECT_EQ(tokens.Remove(objects[1], token), S_OK);
  EXPECT_EQ(Restored(tokens), (std::vector<QORBaseUnknown*>{objects[0], objects[3]}));
  EXPECT_EQ(tokens.Remove(objects[1], token), E_FAIL);
  EXPECT_EQ(token, 0.0);

  // Emptying the list through its ends must reset both of them; the next append then starts at 1
  // again.
  EXPECT_EQ(tokens.Remove(objects[0], token), S_OK);
  EXPECT_EQ(tokens.Remove(objects[3], token), S_OK);
  EXPECT_TRUE(Restored(tokens).empty());
  EXPECT_EQ(tokens.Append(objects[4], token), S_OK);
  EXPECT_EQ(token, 1.0);
}

TEST(TokenPerfoManager, AbsentObjectsAndAnEmptyManagerAreRefused) {
  Objects objects;
  QORZvrTokenPerfoManager tokens;
  int size = -1;
  // A manager that was never filled refuses even the size question. Initialising it with an empty
  // list below is enough to make the same question succeed with 0.
  EXPECT_EQ(tokens.Size(size), E_FAIL);
  EXPECT_EQ(size, 0);
  double token = 7;
  QORBaseUnknown* neighbour = objects[0];
  EXPECT_EQ(tokens.Locate(objects[0], token), E_FAIL);
  EXPECT_EQ(tokens.GetPrevious(objects[0], neighbour, token), E_FAIL);
  EXPECT_EQ(neighbour, nullptr);
  EXPECT_EQ(tokens.Insert(objects[1], objects[0], token), E_FAIL);

  EXPECT_EQ(tokens.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var()), S_OK);
  EXPECT_EQ(tokens.Size(size), S_OK);
  EXPECT_EQ(size, 0);
  // A null successor means the end of the sequence, so on an empty list this acts as a first
  // append.
  EXPECT_EQ(tokens.Insert(nullptr, objects[0], token), S_OK);
  EXPECT_EQ(token, 1.0);
}

TEST(TokenPerfoManager, AnObjectEnteredTwiceIsLoggedAndRefused) {
  Objects objects;
  QORZvrTokenPerfoManager tokens;
  double token = 0;
  ASSERT_EQ(tokens.Append(objects[0], token), S_OK);
  ASSERT_EQ(tokens.Append(objects[1], token), S_OK);
  QORSysLogRecorder log;
  EXPECT_EQ(tokens.Append(objects[0], token), E_FAIL);
  EXPECT_EQ(tokens.Insert(objects[1], objects[0], token), E_FAIL);
  // One entry for each of the two refusals, the append and the insertion. Neither changes the
  // sequence, as the restored list shows.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>(2, kIntegrityError)));
  EXPECT_EQ(Restored(tokens), (std::vector<QORBaseUnknown*>{objects[0], objects[1]}));

  // A list that holds an object twice cannot be entered.
  QORZvrTokenPerfoManager fromList;
  QORListValQORBaseUnknown_var list{objects.held[2], objects.held[3], objects.held[2]};
  EXPECT_EQ(fromList.InitializePerfoBoosterForList(list), E_FAIL);
  // The same recorder is still listening, so the refused list adds a third entry to the two above.
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(TokenPerfoManager, RepeatedInsertionIntoOneGapKeepsTheTokensApart) {
  QORZvrTokenPerfoManager tokens;
  std::vector<QORBaseUnknown_var> held;
  held.push_back(QORMake<QORBaseUnknown>());
  double token = 0;
  ASSERT_EQ(tokens.Append(held.back().Get(), token), S_OK);
  // Halving the gap in front of the first object reaches 0 after some 1075 insertions.
  for (int count = 0; count < 1200; ++count) {
    held.push_back(QORMake<QORBaseUnknown>());
    // Each new object goes in front of the one added just before it, so every insertion hits the
    // gap at the start of the sequence.
    ASSERT_EQ(tokens.Insert(held[held.size() - 2].Get(), held.back().Get(), token), S_OK);
  }
  QORListValQORBaseUnknown_var list;
  ASSERT_EQ(tokens.RestoreList(list), S_OK);
  ASSERT_EQ(list.Size(), 1201);
  double previous = 0;
  for (int position = 1; position <= list.Size(); ++position) {
    // The sequence is the reverse of the order of insertion: position 1 holds held[1200], the last
    // one added, and position 1201 holds held[0].
    EXPECT_EQ(list[position].Get(), held[held.size() - position].Get());
    ASSERT_EQ(tokens.Locate(list[position].Get(), token), S_OK);
    // Strictly greater, starting from 0, so the first token must be above 0 and no two neighbours
    // may share one.
    EXPECT_GT(token, previous) << "at position " << position;
    previous = token;
  }
}

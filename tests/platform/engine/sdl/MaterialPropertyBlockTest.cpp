/*
 * Checks the named shader values a draw call carries: the order of names, reading by kind with
 * fallbacks, and what Clear drops and keeps. Values are written, read back, cleared and written
 * again, since a block is meant to be refilled without allocating anew.
 */
#include "platform/engine/sdl/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

TEST(MaterialPropertyBlockTest, NamesKeepTheirFirstWriteOrderAndRewritesReplaceInPlace)
{
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", Color::red);
    block.SetFloat("_Scale", 2);
    block.SetVector("_BackPoint", Vector4(1, 2, 3, 0));
    // The second write changes the value from 2 to 3 but leaves "_Scale" in second place.
    block.SetFloat("_Scale", 3);
    EXPECT_EQ(block.Names(), (std::vector<std::string>{"_Color", "_Scale", "_BackPoint"}));
    EXPECT_EQ(block.GetFloat("_Scale"), 3);
    EXPECT_EQ(block.GetColor("_Color"), Color::red);
    EXPECT_EQ(block.GetVector("_BackPoint"), Vector4(1, 2, 3, 0));

    // A name of another kind, or none, reads as the fallback.
    EXPECT_EQ(block.GetFloat("_Color", -1), -1);
    EXPECT_EQ(block.GetVector("_Missing", Vector4::one), Vector4::one);
    EXPECT_TRUE(block.GetVectorArray("_Scale").empty());
    EXPECT_EQ(block.GetTexture("_Scale"), nullptr);

    // Clear forgets every name; the next writes start a new order.
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.HasProperty("_Color"));
    // "_BackPoint" held a vector before Clear and takes a float now, so a cleared name is not tied
    // to its old kind.
    block.SetFloat("_BackPoint", 1);
    block.SetColor("_Color", Color::blue);
    EXPECT_EQ(block.Names(), (std::vector<std::string>{"_BackPoint", "_Color"}));
    EXPECT_EQ(block.GetFloat("_BackPoint"), 1);
}

TEST(MaterialPropertyBlockTest, ArraysAreCopiedAndReuseTheirStorageAfterClear)
{
    MaterialPropertyBlock block;
    std::vector<Vector4> points = {{0, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}};
    block.SetVectorArray("_Coords", points);
    points[0] = Vector4(9, 9, 9, 9); // the block holds its own copy
    ASSERT_EQ(block.GetVectorArray("_Coords").size(), 3u);
    EXPECT_EQ(block.GetVectorArray("_Coords")[0], Vector4(0, 0, 0, 0));

    // Kept only to compare addresses after the refill.
    const Vector4* storage = block.GetVectorArray("_Coords").data();
    block.Clear();
    EXPECT_TRUE(block.GetVectorArray("_Coords").empty());
    // Two elements fit in the storage of the earlier three, so no growth is needed. points[1] was
    // never overwritten, hence the (2, 0, 0, 0) expected below.
    block.SetVectorArray("_Coords", std::span<const Vector4>(points).first(2));
    ASSERT_EQ(block.GetVectorArray("_Coords").size(), 2u);
    EXPECT_EQ(block.GetVectorArray("_Coords").data(), storage); // same live buffer, no new allocation
    EXPECT_EQ(block.GetVectorArray("_Coords")[1], Vector4(2, 0, 0, 0));
}

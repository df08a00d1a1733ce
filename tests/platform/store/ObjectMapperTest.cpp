/*
 * Converts C++ records to AMF values or bytes and back through a class registry, and checks what
 * survives, what is logged and what is refused. Patient, Visit and Node are sample records that
 * the fixture registers; the mapper looks classes up when it converts, so declarations made after
 * its construction count. A read yields an optional value and a clean flag: a bad member spoils
 * only the flag, while a wrong top-level value also leaves the result empty. The log capture shows
 * whether a case was reported, and how often.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AmfSamples.hpp"
#include "LogCapture.hpp"
#include "platform/store/AmfEncoder.hpp"
#include "platform/store/ObjectMapper.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::AmfSamples;
using tavorin::tests::LogCapture;

namespace {

// NaN is unequal to itself, so the tests check it with std::isnan and not with EXPECT_EQ.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Visit {
    std::optional<std::string> Id;
    int TickCount = 0;
};

// Pairs nullable members with plain ones: Name may be null but Language may not, Had may be null
// but Always may only be empty, and Current is a nullable record. LastSeen is a plain double here
// and becomes a Date only through its registration.
struct Patient {
    bool Awake = true;
    int Score = 0;
    double Health = 100;
    double Cure = NaN;
    std::optional<std::string> Name;
    std::string Language = "en";
    double LastSeen = 0;
    std::optional<std::vector<Visit>> Had;
    std::vector<Visit> Always;
    std::shared_ptr<Visit> Current;
    std::vector<int> Marks;
    std::vector<double> Readings;

    // A property whose getter does work: the stored value is what the getter gives.
    std::string nickname() const {
        // Counted so that a test can show one conversion calls the getter exactly once; the
        // counter is mutable because the getter is const.
        ++nicknameReads;
        return nickname_.empty() ? "Anonymous" : nickname_;
    }
    void setNickname(std::string value) { nickname_ = std::move(value); }
    std::string nickname_;
    mutable int nicknameReads = 0;
};

// Contains itself through a vector, so tests can build trees of any depth or width.
struct Node {
    std::vector<Node> Children;
};

// The order of the field calls is the order in which the members are written.
void declareVisit(ClassRegistry& registry) {
    registry.add<Visit>("Visit").field("Id", &Visit::Id).field("TickCount", &Visit::TickCount);
}

// The factory makes Language start as "fr" where Patient{} gives "en", so a test can tell which of
// the two a read began from. Converting a Patient that holds visits also needs Visit registered.
void declarePatient(ClassRegistry& registry) {
    registry
        .add<Patient>("Patient",
                      [] {
                          Patient patient;
                          patient.Language = "fr";
                          return patient;
                      })
        .field("Awake", &Patient::Awake)
        .field("Score", &Patient::Score)
        .field("Health", &Patient::Health)
        .field("Cure", &Patient::Cure)
        .field("Name", &Patient::Name)
        .field("Language", &Patient::Language)
        .date("LastSeen", &Patient::LastSeen)
        .field("Had", &Patient::Had)
        .field("Always", &Patient::Always)
        .field("Current", &Patient::Current)
        .field("Marks", &Patient::Marks)
        .field("Readings", &Patient::Readings)
        .property("Nickname", &Patient::nickname, &Patient::setNickname);
}

class ObjectMapperTest : public ::testing::Test {
protected:
    ObjectMapperTest() {
        declareVisit(registry);
        declarePatient(registry);
        registry.add<Node>("Node").field("Children", &Node::Children);
    }

    // A failed encode is recorded as a test failure and decoding goes on with empty bytes, so the
    // missing optional is never dereferenced.
    template <class T>
    ObjectMapper::Mapped<T> roundTrip(const T& value) {
        const auto bytes = mapper.encode(value, "test");
        EXPECT_TRUE(bytes.has_value());
        return mapper.decode<T>(bytes.value_or(Bytes{}), "test");
    }

    // A Patient object holding only the members given.
    static AmfValue patientWith(std::vector<AmfMember> members) {
        return AmfSamples::object("Patient", false, std::move(members));
    }

    // Every member differs from its default, so one that is skipped on the way out or back cannot
    // pass unnoticed. The values also sit at edges: negative infinity, non-ASCII text, a null Id,
    // the largest int, NaN and negative zero.
    static Patient sample() {
        Patient patient;
        patient.Awake = false;
        patient.Score = -123456789;
        patient.Health = 0.1;
        patient.Cure = -std::numeric_limits<double>::infinity();
        patient.Name = "Ольга Müller";
        patient.Language = "ru";
        patient.LastSeen = 1700000000123.0;
        patient.Had = std::vector<Visit>{{"flu", 3}, {std::nullopt, -1}};
        patient.Always = {{"asthma", 1 << 29}};
        patient.Current = std::make_shared<Visit>(Visit{"cold", 7});
        patient.Marks = {1, -2, std::numeric_limits<int>::max()};
        patient.Readings = {NaN, -0.0, 36.6};
        patient.setNickname("Olya");
        return patient;
    }

    LogCapture log;
    ClassRegistry registry;
    // Built while the registry is still empty; the constructor body fills it afterwards.
    ObjectMapper mapper{registry};
};

}  // namespace

TEST_F(ObjectMapperTest, RoundTripKeepsEveryMemberKind) {
    const Patient written = sample();
    const auto read = roundTrip(written);
    ASSERT_TRUE(read.value.has_value());
    EXPECT_TRUE(read.clean);
    const Patient& p = *read.value;
    EXPECT_FALSE(p.Awake);
    EXPECT_EQ(p.Score, -123456789);
    EXPECT_EQ(p.Health, 0.1);
    EXPECT_EQ(p.Cure, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(p.Name, "Ольга Müller");
    EXPECT_EQ(p.Language, "ru");
    EXPECT_EQ(p.LastSeen, 1700000000123.0);
    ASSERT_TRUE(p.Had.has_value());
    ASSERT_EQ(p.Had->size(), 2u);
    EXPECT_EQ((*p.Had)[0].Id, "flu");
    EXPECT_EQ((*p.Had)[0].TickCount, 3);
    EXPECT_EQ((*p.Had)[1].Id, std::nullopt);
    EXPECT_EQ((*p.Had)[1].TickCount, -1);
    ASSERT_EQ(p.Always.size(), 1u);
    EXPECT_EQ(p.Always[0].TickCount, 1 << 29);  // beyond 29 bits: written as a Number, read back whole
    ASSERT_NE(p.Current, nullptr);
    EXPECT_EQ(p.Current->Id, "cold");
    EXPECT_EQ(p.Marks, (std::vector<int>{1, -2, std::numeric_limits<int>::max()}));
    ASSERT_EQ(p.Readings.size(), 3u);
    EXPECT_TRUE(std::isnan(p.Readings[0]));
    // Negative zero compares equal to zero, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(p.Readings[1]));
    EXPECT_EQ(p.nickname(), "Olya");
    EXPECT_TRUE(log.lines.empty());

    // Defaults go through as well: NaN, null string, null vector, null record.
    const auto defaults = roundTrip(Patient{});
    ASSERT_TRUE(defaults.value.has_value());
    EXPECT_TRUE(std::isnan(defaults.value->Cure));
    EXPECT_EQ(defaults.value->Name, std::nullopt);
    EXPECT_EQ(defaults.value->Had, std::nullopt);
    EXPECT_EQ(defaults.value->Current, nullptr);
    // "en" was written and read back, so it replaces the "fr" the factory put there.
    EXPECT_EQ(defaults.value->Language, "en");
    // The getter's "Anonymous" is what was stored, not the empty nickname_ behind it.
    EXPECT_EQ(defaults.value->nickname(), "Anonymous");
}

// Strings are written with their length doubled plus one: 0B is 5 * 2 + 1 for "Visit", 13 is 9 * 2
// + 1 for "TickCount" and 03 is 1 * 2 + 1 for "a". A change to these bytes would change the stored
// format, which a round trip alone would not reveal.
TEST_F(ObjectMapperTest, WritesTypedObjectsUnderTheirAlias) {
    // Traits inline: 2 sealed members, class "Visit", names "Id" and "TickCount"; then "a" and 5.
    EXPECT_EQ(AmfSamples::hex(*mapper.encode(Visit{"a", 5}, "test")),
              "0A 23 0B 56 69 73 69 74 05 49 64 13 54 69 63 6B 43 6F 75 6E 74 06 03 61 04 05");

    const Patient patient = sample();
    const AmfValue value = *mapper.toValue(patient, "test");
    EXPECT_EQ(patient.nicknameReads, 1);
    const AmfObject& object = *value.asObject();
    EXPECT_EQ(object.className, "Patient");
    EXPECT_FALSE(object.dynamic);
    std::vector<std::string> names;
    for (const auto& member : object.sealed) names.push_back(member.name);
    // Compares the order as well as the names: it must follow the registration in declarePatient.
    EXPECT_EQ(names, (std::vector<std::string>{"Awake", "Score", "Health", "Cure", "Name", "Language", "LastSeen",
                                               "Had", "Always", "Current", "Marks", "Readings", "Nickname"}));
    EXPECT_EQ(object.find("LastSeen")->kind(), AmfValue::Kind::Date);
    EXPECT_EQ(object.find("Had")->asObjectVector()->typeName, "Visit");
    EXPECT_EQ(object.find("Had")->asObjectVector()->items[0].asObject()->className, "Visit");
    EXPECT_EQ(object.find("Marks")->kind(), AmfValue::Kind::IntVector);
    EXPECT_EQ(object.find("Readings")->kind(), AmfValue::Kind::DoubleVector);
    EXPECT_EQ(*object.find("Nickname")->asString(), "Olya");
    // A null record is still written as a member with the value null; it is not left out.
    EXPECT_TRUE(mapper.toValue(Patient{}, "test")->asObject()->find("Current")->isNull());
}

// Retired is an unknown sealed member and Comment an unknown dynamic one. Both are skipped without
// a log line and leave the read clean, so data with extra members stays readable.
TEST_F(ObjectMapperTest, ReadSetsOnlyTheMembersFoundOnADefaultRecord) {
    const AmfValue data = AmfSamples::object("Patient", true,
                                             {{"Score", AmfValue::integer(5)}, {"Retired", AmfValue::boolean(true)}},
                                             {{"Comment", AmfValue::string("from a later version")}});
    const auto read = mapper.fromValue<Patient>(data, "test");
    ASSERT_TRUE(read.value.has_value());
    EXPECT_TRUE(read.clean);
    EXPECT_EQ(read.value->Score, 5);
    EXPECT_EQ(read.value->Language, "fr");  // the registered factory's default, not T{}'s
    EXPECT_EQ(read.value->Health, 100);
    EXPECT_TRUE(std::isnan(read.value->Cure));
    EXPECT_TRUE(read.value->Awake);
    EXPECT_TRUE(log.lines.empty());
}

// Each row puts one unsuitable value into one member. The read must still succeed, report that
// member once by class and name, clear the clean flag and fill the remaining members as usual. Had
// shows that one bad item rejects the whole vector, and Marks that a vector of doubles is not
// converted to ints, although a single int member does accept a Number.
TEST_F(ObjectMapperTest, MemberOfAnotherTypeIsLoggedAndKeepsItsDefault) {
    struct Case {
        const char* member;
        AmfValue value;
        const char* logged;
    };
    const Case cases[] = {
        {"Awake", AmfValue::string("yes"), "holds a String, expected a Boolean"},
        {"Score", AmfValue::boolean(true), "expected an int"},
        {"Health", AmfValue::null(), "holds null, expected a Number"},
        {"Name", AmfValue::integer(4), "expected a String or null"},
        {"Language", AmfValue::null(), "expected a String"},
        {"LastSeen", AmfValue::number(5), "expected a Date"},
        {"Had", AmfSamples::objectVector("Visit", {AmfSamples::object("Visit", false, {}), AmfValue::string("x")}),
         "(item 1 is a String, not an object of class 'Visit')"},
        {"Always", AmfSamples::array({}), "expected a Vector.<Visit>"},
        {"Current", AmfSamples::object("Stranger", false, {}), "expected an object of class 'Visit' or null"},
        {"Marks", AmfSamples::vector<double>({1}), "expected a Vector.<int>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The capture collects over the whole test, so each row starts from an empty list to make
        // the count of one meaningful.
        log.lines.clear();
        // The trailing Score of 9 shows that reading goes on after the bad member. In the Score
        // row the name occurs twice, and the first one found counts.
        const auto read = mapper.fromValue<Patient>(patientWith({{c.member, c.value}, {"Score", AmfValue::integer(9)}}), "Morbana.db \"Patient\"");
        ASSERT_TRUE(read.value.has_value());
        EXPECT_FALSE(read.clean);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count({"Morbana.db \"Patient\"", std::string("Patient.") + c.member, c.logged}), 1u)
            << log.lines[0];
        const Patient defaults;
        const Patient& p = *read.value;
        // In the Score row the boolean is refused and the later 9 is not used instead, so the
        // default 0 remains.
        EXPECT_EQ(p.Score, std::string(c.member) == "Score" ? 0 : 9);
        EXPECT_EQ(p.Awake, defaults.Awake);
        EXPECT_EQ(p.Health, defaults.Health);
        EXPECT_EQ(p.Name, defaults.Name);
        // Compared with a literal, because the factory's default differs from the one in
        // Patient{}.
        EXPECT_EQ(p.Language, "fr");
        EXPECT_EQ(p.LastSeen, defaults.LastSeen);
        EXPECT_EQ(p.Had.has_value(), false);
        EXPECT_TRUE(p.Always.empty());
        EXPECT_EQ(p.Current, nullptr);
        EXPECT_TRUE(p.Marks.empty());
    }
}

// The fraction is dropped and the rest is taken modulo 2^32 into the signed range. 2147483648 is
// 2^31 and becomes -2^31; 4294967301 is 2^32 + 5 and becomes 5; -4294967297 is -(2^32 + 1) and
// becomes -1. NaN and infinity give 0, and so does 1e300, which as a double is a multiple of 2^32.
TEST_F(ObjectMapperTest, IntsReadFromNumbersAreCutTowardZeroAndWrap) {
    const std::pair<double, int> cases[] = {
        {3.9, 3}, {-3.9, -3}, {-0.0, 0}, {2147483648.0, -2147483647 - 1}, {4294967301.0, 5},
        {-4294967297.0, -1}, {NaN, 0}, {std::numeric_limits<double>::infinity(), 0}, {1e300, 0},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        const auto read = mapper.fromValue<Patient>(patientWith({{"Score", AmfValue::number(number)}}), "test");
        ASSERT_TRUE(read.value.has_value());
        EXPECT_EQ(read.value->Score, expected);
    }
    // The other direction: a Number member accepts an integer value.
    const auto read = mapper.fromValue<Patient>(patientWith({{"Health", AmfValue::integer(-7)}}), "test");
    EXPECT_EQ(read.value->Health, -7.0);
}

// Null gives NaN and not the member's default of 0, so an unset date stays distinct from the
// epoch. The read stays clean, unlike null in a Number member such as Health.
TEST_F(ObjectMapperTest, DatesReadNullAsNotSet) {
    const auto read = mapper.fromValue<Patient>(patientWith({{"LastSeen", AmfValue::null()}}), "test");
    ASSERT_TRUE(read.value.has_value());
    EXPECT_TRUE(std::isnan(read.value->LastSeen));
    EXPECT_TRUE(read.clean);
}

// The class name decides, not the shape: the anonymous object has a fitting Score and is refused
// all the same. Nothing is read in any of these cases, not even a default record.
TEST_F(ObjectMapperTest, TopLevelValueMustBeTheClassAskedFor) {
    const AmfValue cases[] = {
        AmfSamples::object("Visit", false, {{"TickCount", AmfValue::integer(1)}}),
        AmfSamples::object("", true, {}, {{"Score", AmfValue::integer(1)}}),
        AmfValue::string("Patient"),
    };
    for (const auto& value : cases) {
        log.lines.clear();
        const auto read = mapper.fromValue<Patient>(value, "test");
        EXPECT_FALSE(read.value.has_value());
        EXPECT_FALSE(read.clean);
        EXPECT_EQ(log.count({"test: the value is", "expected an object of class 'Patient'; nothing read"}), 1u);
    }
    // Null and undefined are nothing stored, not a fault.
    log.lines.clear();
    for (const auto& nothing : {AmfValue::null(), AmfValue()}) {
        const auto read = mapper.fromValue<Patient>(nothing, "test");
        EXPECT_FALSE(read.value.has_value());
        EXPECT_TRUE(read.clean);
    }
    // Clean must stay true and the log empty here, so that a caller can tell an absent value from
    // a damaged one.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ObjectMapperTest, VectorsAndNullableRecordsAtTheTop) {
    const std::vector<Visit> visits{{"a", 1}, {"b", 2}};
    const AmfValue value = *mapper.toValue(visits, "test");
    ASSERT_NE(value.asObjectVector(), nullptr);
    EXPECT_EQ(value.asObjectVector()->typeName, "Visit");
    const auto read = roundTrip(visits);
    ASSERT_TRUE(read.value.has_value());
    ASSERT_EQ(read.value->size(), 2u);
    EXPECT_EQ((*read.value)[1].Id, "b");

    // A null record at the top is the single byte 01 and reads back as no value.
    const std::shared_ptr<Patient> none;
    EXPECT_EQ(AmfSamples::hex(*mapper.encode(none, "test")), "01");
    EXPECT_FALSE(roundTrip(none).value.has_value());
    // An empty vector still carries its item class name, so its type is not lost with its items.
    EXPECT_EQ(AmfSamples::hex(*mapper.encode(std::vector<Visit>{}, "test")), "10 01 00 0B 56 69 73 69 74");
}

// This registry knows Patient but not the Visit inside Always. The whole conversion is refused; no
// Patient comes out with the visits missing.
TEST_F(ObjectMapperTest, RecordTypeWithoutAliasIsRefusedNotGuessed) {
    ClassRegistry partial;
    declarePatient(partial);
    const ObjectMapper withoutVisit(partial);
    Patient patient;
    patient.Always = {{"a", 1}};
    EXPECT_FALSE(withoutVisit.toValue(patient, "test").has_value());
    EXPECT_EQ(log.count({"test: no alias is registered for the type", "nothing converted"}), 1u);
}

// The fixture has declared Visit once already, so these are the second and third declarations, and
// the count must still be two members. The last declaration leaves out TickCount and the count
// falls to one, which shows that members are replaced and not merged.
TEST_F(ObjectMapperTest, DeclaringAClassAgainReplacesItsMembers) {
    declareVisit(registry);
    declareVisit(registry);
    const AmfValue value = *mapper.toValue(Visit{"x", 1}, "test");
    EXPECT_EQ(value.asObject()->sealed.size(), 2u);
    registry.add<Visit>("Visit").field("Id", &Visit::Id);
    EXPECT_EQ(mapper.toValue(Visit{"x", 1}, "test")->asObject()->sealed.size(), 1u);
}

// The bytes stay small because a repeated object is encoded as a reference, but reading makes a
// separate record for each use. 2^25 is 33,554,432 records; even at one byte each that is 32 MiB,
// twice the limit named in the log line. The read must stop at that limit and give no value.
TEST_F(ObjectMapperTest, SharedReferencesCannotBlowUpIntoRecords) {
    // Each level's vector holds the level below twice, by reference: 2^25 records from a few
    // hundred bytes.
    AmfValue level = AmfSamples::object("Node", false, {{"Children", AmfSamples::objectVector("Node", {})}});
    for (int depth = 0; depth < 25; ++depth) {
        level = AmfSamples::object("Node", false, {{"Children", AmfSamples::objectVector("Node", {level, level})}});
    }
    const auto bytes = AmfEncoder::encode(level).bytes;
    ASSERT_TRUE(bytes.has_value());
    // Confirms that the input really is small, so a check on its size alone would not catch it.
    EXPECT_LT(bytes->size(), 400u);
    const auto read = mapper.decode<Node>(*bytes, "test");
    EXPECT_FALSE(read.value.has_value());
    EXPECT_FALSE(read.clean);
    EXPECT_EQ(log.count({"test: the data asks for more than 16 MiB of records"}), 1u);
}

// Forty rounds around the first node give 41 nested records. That is fewer than 64, so the depth
// cannot count records alone; the vectors between them add to it. The refusal happens while
// converting to a value, before any bytes exist.
TEST_F(ObjectMapperTest, RecordsNestedTooDeeplyAreRefused) {
    Node chain;
    for (int depth = 0; depth < 40; ++depth) {
        Node parent;
        // Moves the chain built so far into a new parent, which then becomes the chain; each round
        // adds one level on the outside without copying the tree.
        parent.Children.push_back(std::move(chain));
        chain = std::move(parent);
    }
    EXPECT_FALSE(mapper.toValue(chain, "test").has_value());
    EXPECT_EQ(log.count({"test: records nested deeper than 64 levels"}), 1u);
}

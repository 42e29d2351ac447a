/*
 * Keeps the connected clients and their rooms, and answers through an outlet. A packet is first
 * charged to its sender's allowance, then read and checked, and only then changes a room or is
 * passed on to its members. One that breaks the protocol costs the connection, while a request
 * that merely comes at the wrong moment gets a refusal. PassTime does what depends on the clock:
 * refilling allowances, sending room lists and dropping those who linger. Clients and rooms point
 * at one another, so both tables must keep their elements in place, and a client has to leave its
 * room before it is erased.
 */
#include "server/room_hub.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/ui/text_block.h"

namespace fw {
namespace {

using rooms::Notice;
using rooms::Packet;
using rooms::Request;

// A driving player sends about ten packets a second, and a few dozen at once when someone joins.
constexpr double kPacketsPerSecond = 60;
// Both the allowance at the start and the ceiling of the refill: once spent, it takes 600 / 60 =
// 10 quiet seconds to come back.
constexpr double kLargestBurst = 600;
// Every player answers a newcomer. Were that not allowed for, one who came and went all the time could have them
// dropped.
constexpr double kAnswersToNewcomer = 8;
constexpr double kSecondsToSayHello = 10;
// Well short of all its time, since every newcomer who starts to drive adds to the load, and more so in a full room.
constexpr double kMostLoad = 0.5;
// By then a newcomer has joined a room and drives, and so counts in the load.
constexpr double kSecondsToSettle = 2;
// What a player is reckoned to cost until some have been here long enough to show it: a driving player in a full room
// on a slow machine. When a server restarts, everybody comes back at once.
constexpr double kMostLoadPerPlayer = kMostLoad / 250;

// Characters that show nothing, or that only turn the text around.
bool IsInvisible(char32_t c) {
    return c == 0xad || c == 0x34f || c == 0x61c || c == 0x115f || c == 0x1160 || c == 0x17b4 || c == 0x17b5 ||
           (c >= 0x180b && c <= 0x180f) || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || c == 0x3164 || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c == 0xffa0 ||
           (c >= 0xfff9 && c <= 0xfffb) || (c >= 0x1d173 && c <= 0x1d17a) || (c >= 0xe0000 && c <= 0xe0fff);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 ||
           c == 0x202f || c == 0x205f || c == 0x3000;
}

bool IsCombiningMark(char32_t c) {
    // Such a mark is a character of its own after its letter. Skipping it lets "e" with U+0301
    // fold to the same as the single character "é".
    return (c >= 0x300 && c <= 0x36f) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x1dc0 && c <= 0x1dff) ||
           (c >= 0x20d0 && c <= 0x20ff) || (c >= 0xfe20 && c <= 0xfe2f);
}

// The name as others see it: no markup, nothing invisible, one space between words and none around them.
std::string PlainName(std::string_view name) {
    std::u32string visible = DecodeUtf8(name);
    // Goes before the markup is stripped, since an invisible character inside a tag could keep the
    // tag from being recognised.
    std::erase_if(visible, IsInvisible);
    std::u32string plain;
    for (const char32_t c : DecodeUtf8(ui::StripMarkup(EncodeUtf8(visible)))) {
        if (!IsSpace(c)) {
            // Taken only after a word, so leading spaces vanish and a run of them leaves one. At
            // most one is then left at the end, which is removed below.
            plain += c;
        } else if (!plain.empty() && plain.back() != ' ') {
            plain += ' ';
        }
    }
    if (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return EncodeUtf8(plain);
}

// The plain Latin letter that an accented one, or a Greek or Cyrillic one, looks like; 0 for none.
char LookAlike(char32_t c) {
    // From U+00C0 and from U+0100; a dot where nothing looks the same.
    constexpr std::string_view kLatin1 = "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY..aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";
    constexpr std::string_view kLatinA =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi..JjKk.LlLlLlLlLlNnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUu"
        "UuUuUuWwYyYZzZzZzs";
    // One character for each code point of the two blocks, 64 and 128, so that the lookups below
    // stay inside the strings.
    static_assert(kLatin1.size() == 0x40 && kLatinA.size() == 0x80);
    // Goes by shape and not by sound: the Cyrillic letter for n looks like an H and the one for r
    // like a P. A capital and its small letter may therefore differ, as the Greek upsilon does
    // with 'y' and 'u'.
    constexpr std::pair<char32_t, char> kOthers[] = {
        {U'А', 'a'}, {U'а', 'a'}, {U'В', 'b'}, {U'в', 'b'}, {U'Е', 'e'}, {U'е', 'e'}, {U'Ё', 'e'}, {U'ё', 'e'},
        {U'К', 'k'}, {U'к', 'k'}, {U'М', 'm'}, {U'м', 'm'}, {U'Н', 'h'}, {U'н', 'h'}, {U'О', 'o'}, {U'о', 'o'},
        {U'Р', 'p'}, {U'р', 'p'}, {U'С', 'c'}, {U'с', 'c'}, {U'Т', 't'}, {U'т', 't'}, {U'У', 'y'}, {U'у', 'y'},
        {U'Х', 'x'}, {U'х', 'x'}, {U'Ѕ', 's'}, {U'ѕ', 's'}, {U'І', 'i'}, {U'і', 'i'}, {U'Ї', 'i'}, {U'ї', 'i'},
        {U'Ј', 'j'}, {U'ј', 'j'}, {U'Һ', 'h'}, {U'һ', 'h'}, {U'Ү', 'y'}, {U'ү', 'y'}, {U'Ԁ', 'd'}, {U'ԁ', 'd'},
        {U'Ԛ', 'q'}, {U'ԛ', 'q'}, {U'Ԝ', 'w'}, {U'ԝ', 'w'}, {U'Α', 'a'}, {U'α', 'a'}, {U'Β', 'b'}, {U'Ε', 'e'},
        {U'Ζ', 'z'}, {U'Η', 'h'}, {U'Ι', 'i'}, {U'ι', 'i'}, {U'Κ', 'k'}, {U'κ', 'k'}, {U'Μ', 'm'}, {U'Ν', 'n'},
        {U'ν', 'v'}, {U'Ο', 'o'}, {U'ο', 'o'}, {U'Ρ', 'p'}, {U'ρ', 'p'}, {U'Τ', 't'}, {U'Υ', 'y'}, {U'υ', 'u'},
        {U'Χ', 'x'}, {U'χ', 'x'},
    };
    char found = '.';
    if (c >= 0xc0 && c < 0x100) found = kLatin1[c - 0xc0];
    if (c >= 0x100 && c < 0x180) found = kLatinA[c - 0x100];
    // These lie 0xfee0 above their ASCII twins: U+FF21 becomes 0x41, an 'A'.
    if (c >= 0xff01 && c <= 0xff5e) found = static_cast<char>(c - 0xfee0);  // full-width forms
    for (const auto& [other, latin] : kOthers)
        if (c == other) found = latin;
    return found == '.' ? 0 : found;
}

// The small letter of a capital that looks like no Latin one.
char32_t Lower(char32_t c) {
    // The small letter is 32 places on in these ranges: U+0416 becomes U+0436. 0xd7 is the
    // multiplication sign, which has no case.
    const bool capital =
        (c >= 0xc0 && c <= 0xde && c != 0xd7) || (c >= 0x391 && c <= 0x3a9) || (c >= 0x410 && c <= 0x42f);
    if (capital) return c + 0x20;
    // The Cyrillic capitals before U+0410 have theirs 80 places on: U+0402 becomes U+0452.
    if (c >= 0x400 && c <= 0x40f) return c + 0x50;
    // Capitals that have a dot in kLatinA; the small letter comes right after each.
    if (c == 0x132 || c == 0x14a || c == 0x152) return c + 1;
    return c;
}

// What a plain name looks like, whatever its case and accents and whichever alphabet its letters come from.
std::string FoldedName(std::string_view plain) {
    std::u32string folded;
    for (const char32_t c : DecodeUtf8(plain)) {
        if (IsCombiningMark(c)) continue;
        const char latin = LookAlike(c);
        folded += latin ? static_cast<char32_t>(latin) : Lower(c);
    }
    // The Latin tables keep the case of a letter, so it is levelled only here: "Ána" and "ANA"
    // both end as "ana". The result is for comparing and is not shown to anybody.
    return ToLowerAscii(EncodeUtf8(folded));
}

}  // namespace

void RoomHub::OnConnected(PeerId peer) {
    // Should the peer still be in the table, its old self leaves first, so that it neither counts
    // against the limits nor lingers in a room.
    OnDisconnected(peer);
    std::string host = outlet_.HostOf(peer);
    const auto same_host = std::ranges::count_if(clients_, [&](const auto& each) { return each.second.host == host; });
    // The newcomer is not in the table yet, hence >=: with a limit of 8, the ninth is refused.
    if (same_host >= limits_.most_per_address) {
        LogInfo("Client {} refused: too many players from {}", peer, host);
        outlet_.Send(peer, Packet(Notice::kRefused).Text("too many players from one address").Written());
        return outlet_.Dismiss(peer);
    }
    if (std::ssize(clients_) >= limits_.most_players) {
        LogInfo("Client {} refused: {} ({} players)", peer, rooms::kServerFull, clients_.size());
        outlet_.Send(peer, Packet(Notice::kRefused).Text(rooms::kServerFull).Written());
        return outlet_.Dismiss(peer);
    }
    // The version is still empty, which marks a client that has yet to say hello.
    clients_[peer] = {.peer = peer, .host = std::move(host), .allowance = kLargestBurst};
}

void RoomHub::OnPacket(PeerId peer, ByteView packet) {
    const auto found = clients_.find(peer);
    // What still arrives from a peer that was refused or dropped ends here.
    if (found == clients_.end()) return;
    Client& client = found->second;
    // Charged before anything is read, so that malformed packets cost as much as good ones. Expel
    // erases the client, so `client` must not be touched after it.
    if (--client.allowance < 0) return Expel(peer, "too many packets");
    if (packet.size() > rooms::kLargestRequest) return Expel(peer, "a packet too large");
    if (!Handle(client, ByteReader(packet))) Expel(peer, "a packet that makes no sense");
}

void RoomHub::OnDisconnected(PeerId peer) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    // The room holds a pointer to the client, which would dangle if the client were erased first.
    Leave(found->second);
    clients_.erase(found);
}

void RoomHub::PassTime(double seconds) {
    // Expel erases from clients_, which must not happen while the loop walks over it, so the peers
    // are gathered first.
    std::vector<PeerId> silent, idle;
    for (auto& [peer, client] : clients_) {
        // Never takes anything away: an allowance of 608, raised by newcomers above the ceiling,
        // gives a gap of -8, which is clamped to 0.
        client.allowance += Clamp(kLargestBurst - client.allowance, 0, seconds * kPacketsPerSecond);
        client.seconds_connected += seconds;
        if (!client.room) client.seconds_outside_room += seconds;
        if (client.version.empty() && client.seconds_connected > kSecondsToSayHello) silent.push_back(peer);
        if (!client.version.empty() && client.seconds_outside_room > limits_.seconds_to_join) idle.push_back(peer);
        // Remembered for each client, so that a change is not lost on someone who is in a room or
        // outside the lobby: the list goes out once they are back. Several changes between two
        // calls cost one list.
        client.wants_list |= list_changed_;
        if (client.in_lobby && !client.room && std::exchange(client.wants_list, false)) SendRoomList(client);
    }
    list_changed_ = false;
    for (const PeerId peer : silent) Expel(peer, "no hello");
    for (const PeerId peer : idle) Expel(peer, "no room joined");
}

bool RoomHub::Handle(Client& client, ByteReader request) {
    const auto kind = static_cast<Request>(request.Byte());
    // The hello must come first and only once: before it the version is empty and no other kind
    // passes, and after it no second hello does.
    if (request.Failed() || (kind == Request::kHello) != client.version.empty()) return false;
    // Relayed before the checks below, because an event ends in a payload of any length, which
    // AtEnd would reject.
    if (kind == Request::kRaiseEvent) return Relay(client, request);

    const bool is_named = kind == Request::kHello || kind == Request::kSetName || kind == Request::kCreateRoom ||
                          kind == Request::kJoinRoom;
    const std::string name = is_named ? request.Text() : "";
    // Kinds without this field get 1, which passes the range check.
    const int max_players = kind == Request::kCreateRoom ? request.Byte() : 1;
    // The packet must be used up to its last byte. A name that FitName would alter is an error of
    // the sender and is not mended here.
    if (request.Failed() || !request.AtEnd() || name != rooms::FitName(name)) return false;
    if (max_players < 1 || max_players > rooms::kLargestRoom) return false;

    switch (kind) {
        case Request::kHello: return Greet(client, name);
        case Request::kSetName: Rename(client, name); return true;
        // Asking again while in the lobby brings a fresh list at the next PassTime, even if
        // nothing has changed.
        case Request::kJoinLobby: client.in_lobby = client.wants_list = true; return true;
        case Request::kLeaveLobby: client.in_lobby = false; return true;
        case Request::kCreateRoom: Create(client, name, max_players); return true;
        case Request::kOpenRoom: Open(client); return true;
        case Request::kJoinRoom: Join(client, name); return true;
        case Request::kJoinRandomRoom: JoinRandom(client); return true;
        case Request::kLeaveRoom: Leave(client); return true;
        default: return false;
    }
}

bool RoomHub::Greet(Client& client, const std::string& version) {
    // An empty version would leave the client looking as if it had never greeted.
    if (version.empty()) return false;
    if (!HasRoomForNewcomer()) {
        // Copied, since OnDisconnected erases the client and with it this field.
        const PeerId peer = client.peer;
        LogInfo("Client {} refused: {} (busy {:.0f} % of the time)", peer, rooms::kServerFull, load_ * 100);
        outlet_.Send(peer, Packet(Notice::kRefused).Text(rooms::kServerFull).Written());
        outlet_.Dismiss(peer);
        OnDisconnected(peer);
        // True although the client was turned away: the request was well formed, and false would
        // make OnPacket expel the peer as well.
        return true;
    }
    client.version = version;
    outlet_.Send(client.peer, Packet(Notice::kWelcome).Written());
    return true;
}

// Judged by what the players already here cost, including those who have only just come and do not show in the load
// yet: each of them is reckoned to cost what a settled player does.
bool RoomHub::HasRoomForNewcomer() const {
    int settled = 0, fresh = 0;
    for (const auto& [peer, client] : clients_)
        if (!client.version.empty()) ++(client.seconds_connected > kSecondsToSettle ? settled : fresh);
    // A load of 0.2 from 100 settled players makes 0.002 each. With 100 fresh ones the newcomer is
    // let in, at 0.2 + 101 × 0.002 = 0.402; with 200 it would be 0.602, and is refused. While
    // nobody has settled, the fixed estimate stops the rush at about 250.
    const double per_player = settled > 0 ? load_ / settled : kMostLoadPerPlayer;
    return load_ + (fresh + 1) * per_player <= kMostLoad;
}

void RoomHub::Rename(Client& client, const std::string& name) {
    client.name = UnusedName(client, PlainName(name));
    // The one renamed is told too, since the name may have been stripped or numbered on the way.
    if (client.room)
        TellRoom(*client.room, Packet(Notice::kPlayerRenamed).Int(client.actor).Text(client.name), nullptr);
}

// Nobody can pass for another player: a second "Ana" becomes "Ana 2", and so does an "ANA", or one with an accent or
// a Cyrillic a.
std::string RoomHub::UnusedName(const Client& client, const std::string& name) const {
    // Nothing was left of the name, or none was given. Any number of players may be nameless, and
    // they get no number.
    if (name.empty()) return name;
    std::set<std::string> taken;
    // Looks at all clients and not just those in the same room, so a name stays unique when its
    // owner moves. The client itself is left out, or repeating its own name would number it.
    for (const auto& [peer, other] : clients_)
        if (&other != &client) taken.insert(FoldedName(other.name));
    std::string unused = name;
    for (int number = 2; taken.contains(FoldedName(unused)); ++number) {
        const std::string suffix = fmt::format(" {}", number);
        // Shortens the name and not the number, so that the two together fit. Each round starts
        // from the name as given: "Ana 2" is followed by "Ana 3" and not by "Ana 2 3".
        unused = FirstCharacters(name, rooms::kLongestName - suffix.size()) + suffix;
    }
    return unused;
}

void RoomHub::Create(Client& client, const std::string& name, int max_players) {
    if (client.room) return Refuse(client, "already in a room");
    if (name.empty()) return Refuse(client, "a room needs a name");
    // The version is part of the key, so players of different versions can each have a room of the
    // same name. When the name is taken, try_emplace leaves the existing room as it is.
    const auto [place, is_new] = rooms_.try_emplace({client.version, name}, Room{client.version, name, max_players});
    if (!is_new) return Refuse(client, "the name is taken");
    LogInfo("Room \"{}\" created by client {}", name, client.peer);
    Admit(client, place->second);
}

void RoomHub::Open(Client& client) {
    // Leave does not reset the actor number, so the room has to be tested as well. Admit only
    // counts up, so nobody inherits the creator's number when they go.
    if (!client.room || client.actor != rooms::kCreatorActor) return Refuse(client, "only its creator opens a room");
    client.room->open = true;
    list_changed_ = true;
}

void RoomHub::Join(Client& client, const std::string& name) {
    const auto found = rooms_.find({client.version, name});
    if (client.room) return Refuse(client, "already in a room");
    if (found == rooms_.end()) return Refuse(client, "no such room");
    if (!found->second.open) return Refuse(client, "the room is closed");
    if (found->second.IsFull()) return Refuse(client, "the room is full");
    Admit(client, found->second);
}

void RoomHub::JoinRandom(Client& client) {
    std::vector<const Room*> choices;
    for (const auto& [key, room] : rooms_)
        if (room.version == client.version && room.open && !room.IsFull()) choices.push_back(&room);
    if (choices.empty()) return Refuse(client, "no room is open");
    // Join looks the room up again and makes the check still missing, that the client is not in a
    // room already.
    Join(client, random_.Pick(choices)->name);
}

void RoomHub::Admit(Client& client, Room& room) {
    client.room = &room;
    client.actor = ++room.last_actor;
    client.seconds_outside_room = 0;
    // Done before the newcomer becomes a member, so that only those who were here get the extra.
    for (Client* member : room.members) member->allowance += kAnswersToNewcomer;
    room.members.push_back(&client);
    list_changed_ = true;
    LogInfo("Room \"{}\" joined by \"{}\" (client {})", room.name, client.name, client.peer);

    ByteWriter joined = Packet(Notice::kJoined).Text(room.name).Int(client.actor);
    // The newcomer is already a member and so finds itself in this list. The others hear only of
    // the newcomer.
    for (const Client* member : room.members) joined.Int(member->actor).Text(member->name);
    outlet_.Send(client.peer, joined.Written());
    TellRoom(room, Packet(Notice::kPlayerJoined).Int(client.actor).Text(client.name), &client);
}

void RoomHub::Leave(Client& client) {
    // Without a room nothing happens, so OnDisconnected can call this for every client.
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    LogInfo("Room \"{}\" left by \"{}\" (client {})", room->name, client.name, client.peer);
    std::erase(room->members, &client);
    TellRoom(*room, Packet(Notice::kPlayerLeft).Int(client.actor), nullptr);
    // A room goes with its last member, and `room` dangles from here on.
    if (room->members.empty()) rooms_.erase({room->version, room->name});
    list_changed_ = true;
}

bool RoomHub::Relay(const Client& client, ByteReader& request) {
    const std::uint8_t code = request.Byte();
    const auto receivers = static_cast<rooms::Receivers>(request.Byte());
    // The cast accepts any byte, so the value is checked before it is used.
    if (request.Failed() || receivers > rooms::Receivers::kAll) return false;
    if (client.room) {
        // The actor comes from the client's record and not from the packet, so nobody can speak as
        // another. The payload is passed on unread.
        TellRoom(*client.room, Packet(Notice::kEvent).Int(client.actor).Byte(code).Raw(request.Rest()),
                 receivers == rooms::Receivers::kAll ? nullptr : &client);
    }
    return true;
}

void RoomHub::Refuse(const Client& client, std::string_view reason) {
    // The client stays connected and may try something else, unlike after Expel.
    LogInfo("Client {} refused: {}", client.peer, reason);
    outlet_.Send(client.peer, Packet(Notice::kRefused).Text(reason).Written());
}

void RoomHub::Expel(PeerId peer, std::string_view reason) {
    LogInfo("Client {} dropped: {}", peer, reason);
    outlet_.Drop(peer);
    // Forgets the client at once, without waiting for word from the outlet. If that comes later,
    // it finds no client and does nothing.
    OnDisconnected(peer);
}

void RoomHub::TellRoom(const Room& room, const ByteWriter& notice, const Client* except) {
    for (const Client* member : room.members)
        if (member != except) outlet_.Send(member->peer, notice.Written());
}

void RoomHub::SendRoomList(const Client& client) {
    ByteWriter list = Packet(Notice::kRoomList);
    int listed = 0;
    // Only rooms of the client's own version count towards the limit, and those beyond it are left
    // out. Full and closed rooms are listed too, with the numbers that show it.
    for (const auto& [key, room] : rooms_)
        if (room.version == client.version && ++listed <= rooms::kMostRoomsListed)
            list.Text(room.name).Byte(room.members.size()).Byte(room.max_players).Byte(room.open);
    outlet_.Send(client.peer, list.Written());
}

}  // namespace fw

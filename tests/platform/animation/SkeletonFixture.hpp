#pragma once

// A small skeleton in our JSON format, shared by the skeleton tests: a body with an arm and
// a hand (a parent chain), a light slot with two images, a nested heart armature, and
// animations that use tweened and stepped keys, events, loops and a child's animation.
inline constexpr const char* kBodySkeleton = R"({
  "version": 1, "name": "body", "frameRate": 10,
  "armatures": [
    { "name": "Heart",
      "bones": [ { "name": "Muscle" } ],
      "slots": [ { "name": "Muscle", "bone": "Muscle", "displays": [ { "type": "image", "name": "Heart/Muscle" } ] } ],
      "animations": [ { "name": "Pump", "duration": 2,
                        "bones": [ { "bone": "Muscle", "keys": [ { "frame": 0, "scaleX": 1 }, { "frame": 2, "scaleX": 1.5 } ] } ] } ] },
    { "name": "Body", "defaultAnimation": "Beat",
      "bones": [
        { "name": "Root", "x": 10, "y": 20 },
        { "name": "Arm", "parent": "Root", "x": 5, "rotation": 90 },
        { "name": "Hand", "parent": "Arm", "x": 4, "scaleX": 2 },
        { "name": "Marker", "parent": "Root", "x": -3, "y": 7 } ],
      "slots": [
        { "name": "Arm", "bone": "Arm", "displays": [ { "type": "image", "name": "Body/Arm", "pivotX": 0, "pivotY": 5 } ] },
        { "name": "Light", "bone": "Hand", "alpha": 0.5, "color": "#00FF00",
          "displays": [ { "type": "image", "name": "Body/LightOff" }, { "type": "image", "name": "Body/LightOn", "x": 1 } ] },
        { "name": "Heart", "bone": "Root", "displays": [ { "type": "armature", "name": "Heart" } ] } ],
      "animations": [
        { "name": "Wave", "duration": 10, "loop": 2, "unknownKey": true,
          "bones": [
            { "bone": "Arm", "keys": [ { "frame": 0, "rotation": 90 }, { "frame": 10, "rotation": 180 } ] },
            { "bone": "Hand", "keys": [ { "frame": 0, "ease": "stepped" }, { "frame": 5, "x": 8 } ] } ],
          "slots": [
            { "slot": "Light", "keys": [ { "frame": 0, "alpha": 0, "displayIndex": 0, "ease": "quadOut" },
                                        { "frame": 5, "alpha": 1, "color": "#FF0000", "displayIndex": 1 } ] } ],
          "events": [ { "frame": 10, "name": "end" }, { "frame": 5, "name": "mid" }, { "frame": 0, "name": "begin" } ] },
        { "name": "Pose", "duration": 0, "bones": [ { "bone": "Root", "keys": [ { "frame": 0, "x": 100 } ] } ] },
        { "name": "Beat", "duration": 4, "loop": 0, "fadeIn": 0.2,
          "slots": [ { "slot": "Heart", "keys": [ { "frame": 2, "play": "Pump" } ] } ] } ] }
  ]
})";

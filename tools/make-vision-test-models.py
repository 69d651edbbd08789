#!/usr/bin/env python3
"""Writes small ONNX models with the names and shapes of the two detection models, whose outputs
place known boxes whatever the picture, and two models the sessions must refuse or handle:

  yolox_nano.onnx                     images 1x3x416x416 -> output 1x3549x85
  face_detection_yunet_2026may.onnx   input 1x3xheightxwidth -> cls/obj/bbox/kps per stride
  two_inputs.onnx                     two inputs
  int_output.onnx                     one float input, one int64 output

Usage: make-vision-test-models.py OUTPUT_FOLDER (Debian's python3-onnx)."""
import math
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = [helper.make_opsetid("", 13)]

# The person: stride 32, cell row 4, column 6; centre (208, 144), 100 x 200 model pixels.
PERSON = dict(stride=32, row=4, col=6, w=100.0, h=200.0, obj=0.9, cls=0.95)
# A weaker copy of it, overlapping, that suppression drops, and a row below the threshold.
SHADOW = dict(stride=32, row=4, col=7, w=100.0, h=200.0, obj=0.8, cls=0.8)
WEAK = dict(stride=8, row=10, col=10, w=40.0, h=40.0, obj=0.5, cls=0.6)
# The face: stride 16, cell row 10, column 20; centre (328, 168), 64 x 80 model pixels.
FACE = dict(stride=16, row=10, col=20, w=64.0, h=80.0, cls=0.9, obj=0.9)
# Landmark offsets in cells from the face cell: right eye, left eye, nose, mouth corners.
FACE_KPS = [(-0.6, -0.4), (0.6, -0.4), (0.0, 0.1), (-0.4, 0.6), (0.4, 0.6)]


def constant_output(name, array):
    node = helper.make_node("Constant", [], [name], value=numpy_helper.from_array(array, name + "_value"))
    info = helper.make_tensor_value_info(name, onnx.mapping.NP_TYPE_TO_TENSOR_TYPE[array.dtype], list(array.shape))
    return node, info


def save(graph, path):
    model = helper.make_model(graph, opset_imports=OPSET, producer_name="vask-test")
    model.ir_version = 8
    onnx.checker.check_model(model)
    onnx.save(model, path)


def yolox(path):
    rows = []
    offset = 0
    index = {}
    for stride in (8, 16, 32):
        g = 416 // stride
        for i in range(g):
            for j in range(g):
                index[(stride, i, j)] = offset
                offset += 1
    out = np.zeros((1, offset, 85), dtype=np.float32)
    for p in (PERSON, SHADOW, WEAK):
        r = index[(p["stride"], p["row"], p["col"])]
        out[0, r, 0:6] = [0.5, 0.5, math.log(p["w"] / p["stride"]), math.log(p["h"] / p["stride"]), p["obj"], p["cls"]]
    node, info = constant_output("output", out)
    images = helper.make_tensor_value_info("images", TensorProto.FLOAT, [1, 3, 416, 416])
    save(helper.make_graph([node], "yolox_nano", [images], [info]), path)


def yunet(path):
    nodes, outputs = [], []
    for stride in (8, 16, 32):
        cols, rows = 640 // stride, 384 // stride
        n = cols * rows
        cls = np.zeros((1, n, 1), dtype=np.float32)
        obj = np.zeros((1, n, 1), dtype=np.float32)
        bbox = np.zeros((1, n, 4), dtype=np.float32)
        kps = np.zeros((1, n, 10), dtype=np.float32)
        if stride == FACE["stride"]:
            k = FACE["row"] * cols + FACE["col"]
            cls[0, k, 0] = FACE["cls"]
            obj[0, k, 0] = FACE["obj"]
            bbox[0, k] = [0.5, 0.5, math.log(FACE["w"] / stride), math.log(FACE["h"] / stride)]
            for m, (dx, dy) in enumerate(FACE_KPS):
                kps[0, k, 2 * m] = 0.5 + dx
                kps[0, k, 2 * m + 1] = 0.5 + dy
        for name, array in (("cls", cls), ("obj", obj), ("bbox", bbox), ("kps", kps)):
            node, info = constant_output("%s_%d" % (name, stride), array)
            nodes.append(node)
            outputs.append(info)
    picture = helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, 3, "height", "width"])
    save(helper.make_graph(nodes, "yunet", [picture], outputs), path)


def two_inputs(path):
    a = helper.make_tensor_value_info("a", TensorProto.FLOAT, [1, 4])
    b = helper.make_tensor_value_info("b", TensorProto.FLOAT, [1, 4])
    out = helper.make_tensor_value_info("sum", TensorProto.FLOAT, [1, 4])
    save(helper.make_graph([helper.make_node("Add", ["a", "b"], ["sum"])], "two", [a, b], [out]), path)


def int_output(path):
    picture = helper.make_tensor_value_info("images", TensorProto.FLOAT, [1, 3, 4, 4])
    node, info = constant_output("output", np.arange(12, dtype=np.int64).reshape(1, 2, 6))
    save(helper.make_graph([node], "ints", [picture], [info]), path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    yolox(os.path.join(folder, "yolox_nano.onnx"))
    yunet(os.path.join(folder, "face_detection_yunet_2026may.onnx"))
    two_inputs(os.path.join(folder, "two_inputs.onnx"))
    int_output(os.path.join(folder, "int_output.onnx"))


if __name__ == "__main__":
    main()

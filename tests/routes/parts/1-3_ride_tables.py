# Writes the King Slime ride's tables (1-3_ride*.route and the step files) beside itself:
# python3 1-3_ride_tables.py, with OFF, GAIN, DEAD, REL and LEAPSTEPS to change the ride.
import os
D=os.path.dirname(os.path.abspath(__file__)) + '/'
OFF=int(os.environ.get('OFF','350'))
GAIN=int(os.environ.get('GAIN','4'))
DEAD=int(os.environ.get('DEAD','30'))
REL=int(os.environ.get("REL","120"))
LEAPSTEPS=int(os.environ.get('LEAPSTEPS','85'))
def w(name, text):
    open(D+name,'w').write(text)
w('1-3_right.route','# One step of the ride: faster rightwards (or slower leftwards).\nrelease LEFT\nhold RIGHT\n')
w('1-3_left.route','# One step of the ride: faster leftwards (or slower rightwards).\nrelease RIGHT\nhold LEFT\n')
w('1-3_coast.route','# One step of the ride: keeping her speed (in the air) or standing (on the ground).\nrelease LEFT\nrelease RIGHT\n')
bands=list(range(-1200,1201,100))
top=[]
for facing in (0,1):
    off = -OFF if facing==0 else OFF
    for tag,bvx,bcond in (('l',-100,'boss.vx < -50'),('s',0,'boss.vx >= -50 and boss.vx <= 50'),('r',100,'boss.vx > 50')):
        lines=[]
        for i in range(len(bands)+1):
            lo = bands[i-1] if i>0 else None
            hi = bands[i] if i<len(bands) else None
            mid = hi-50 if lo is None else (lo+50 if hi is None else (lo+hi)//2)
            vt = max(-200,min(200,bvx + max(-REL,min(REL,(mid-off)//GAIN))))
            cond=[]
            if lo is not None: cond.append('boss.dx >= %d'%lo)
            if hi is not None: cond.append('boss.dx < %d'%hi)
            c=' and '.join(cond)
            if vt-DEAD > -250: lines.append('if %s and heroine.vx < %d play 1-3_right.route'%(c,vt-DEAD))
            if vt+DEAD < 250: lines.append('if %s and heroine.vx > %d play 1-3_left.route'%(c,vt+DEAD))
            lines.append('if %s and heroine.vx >= %d and heroine.vx <= %d play 1-3_coast.route'%(c,vt-DEAD,vt+DEAD))
        name='1-3_ride_%s%d.route'%(tag,facing)
        head = ('# The ride\'s speeds while the King Slime faces %s and %s: by how far right of her it is\n'
                '# (boss.dx, 100 at a time), the speed she wants is its own plus a quarter of how far she is\n'
                '# from her place %d behind its middle, at most %d apart from its own.\n') % (
                'left' if facing==0 else 'right', {'l':'walks left','s':'stands','r':'walks right'}[tag], OFF, REL)
        w(name, head + '\n'.join(lines)+'\n')
        sel='boss.facing == %d and %s'%(facing,bcond)
        top.append('if boss.below >= -100 and boss.far < 1000 and %s or boss.below >= -100 and heroine.airborne == 1 and %s play %s'%(sel,sel,name))
top.append('if boss.below < -100 or boss.far >= 1000 and heroine.airborne == 0 play 1-3_coast.route')
w('1-3_ride.route','# One step of riding the King Slime (27 ms): when she is above its top, near it or in the air,\n'
  '# the table for the way it faces and moves sets her keys; below it (on the floor) or far from it\n'
  '# on the planks she stands.\n' + '\n'.join(top)+'\nwait 27\n')
w('1-3_ride_to_leap.route','# Riding from the start of a throw until just before the leap that follows it, 304 of its\n'
  '# steps after the throw began: the hop clear of the leap comes after these steps.\n' + '\n'.join(['if boss.hp > 0 play 1-3_ride.route']*LEAPSTEPS)+'\n')
